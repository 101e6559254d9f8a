#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "core/desktop/desktop.h"

namespace velk {

inline constexpr std::string_view kBrowserDialogTitle = "Change preview browser";
inline constexpr std::string_view kSystemDefaultCaption = "System default browser ";
inline constexpr std::string_view kFindCaption = "Find...";
inline constexpr std::string_view kNoBrowserMessage = "You must first selected a browser";
// The field shows at most this many characters.
inline constexpr std::size_t kMaxBrowserText = 255;

// The "Change preview browser" dialog without its widgets: the check box,
// the read-only browser field and "Find...", and what OK accepts.
class BrowserDialogModel {
  public:
    explicit BrowserDialogModel(std::string_view browserText);

    bool SystemDefault() const { return systemDefault_; }
    bool FindEnabled() const { return !systemDefault_; }
    const std::string& Text() const { return text_; }
    // Grows each time "Find..." should take the keyboard focus.
    int FindFocusSerial() const { return findFocusSerial_; }

    // The check box was clicked into the given state.
    void SetSystemDefault(bool checked);
    // "Find...": picks the browser program in an open-file dialog.
    void Find(Desktop& desktop);
    // "OK": true when the dialog may close with Text(); with an empty field
    // it tells the user, moves the focus to "Find..." and stays.
    bool Accept(Desktop& desktop);

  private:
    void SetText(std::string_view text);

    bool systemDefault_ = false;
    std::string text_;
    int findFocusSerial_ = 0;
};

// The open-file dialog of "Find...": programs carry no extension here, so
// both filters show every file.
FileDialogRequest BrowserProgramRequest();

// Runs the dialog modally from the given browser text: the chosen text on
// OK, nullopt on Cancel. The desktop front end supplies it.
using BrowserDialogRunner =
    std::function<std::optional<std::string>(const std::string& browserText, Desktop& desktop)>;

}  // namespace velk
