#pragma once

#include "core/desktop/desktop.h"

namespace velk {

// The desktop of the command line: messages go to standard error, dialogs
// are answered "cancel", questions "No".
class CliDesktop : public Desktop {
  public:
    MessageAnswer ShowMessage(std::string_view text, MessageIcon icon,
                              MessageButtons buttons) override;
    std::optional<std::string> ChooseOpenFile(const FileDialogRequest&) override { return {}; }
    std::vector<std::string> ChooseOpenFiles(const FileDialogRequest&) override { return {}; }
    std::optional<std::string> ChooseSaveFile(const FileDialogRequest&) override { return {}; }
    std::optional<Rgb> ChooseColour(const Rgb&) override { return {}; }
    std::vector<std::string> FontFamilies() override { return {}; }
    bool SetClipboardText(std::string_view) override { return false; }
    bool StartProcess(const std::string& program, const std::vector<std::string>& args) override;
    void ShowInfoBox(const InfoBoxRequest& request, const std::function<void()>&) override;
    void ShowAboutBox() override;

    // How many messages with a stop or exclamation icon were shown.
    int ErrorCount() const { return errors_; }

  private:
    int errors_ = 0;
};

}  // namespace velk
