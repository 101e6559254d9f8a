/*
 * Adapts the core Desktop interface to Qt, so core code can ask for dialogs, clipboard text and
 * new processes without knowing the toolkit. The window that dialogs belong to is handed over
 * through SetParentWindow and kept in parent_.
 */
#pragma once

#include <QPointer>
#include <QWidget>

#include "core/desktop/desktop.h"

namespace velk {

// The desktop through Qt: message boxes, Qt's file, colour and font services,
// the clipboard, detached processes. Every dialog is modal over the window.
class QtDesktop : public Desktop {
  public:
    void SetParentWindow(QWidget* window) { parent_ = window; }

    MessageAnswer ShowMessage(std::string_view text, MessageIcon icon,
                              MessageButtons buttons) override;
    std::optional<std::string> ChooseOpenFile(const FileDialogRequest& request) override;
    std::vector<std::string> ChooseOpenFiles(const FileDialogRequest& request) override;
    std::optional<std::string> ChooseSaveFile(const FileDialogRequest& request) override;
    std::optional<Rgb> ChooseColour(const Rgb& initial) override;
    std::vector<std::string> FontFamilies() override;
    bool SetClipboardText(std::string_view text) override;
    bool StartProcess(const std::string& program, const std::vector<std::string>& args) override;
    bool StartProcessReportingFailure(const std::string& program,
                                      const std::vector<std::string>& args,
                                      std::function<void()> onFailure) override;
    void ShowInfoBox(const InfoBoxRequest& request,
                     const std::function<void()>& onLinkClicked) override;
    void ShowAboutBox() override;

  private:
    // A QPointer turns null by itself when the window is destroyed, so a window closed before a
    // later dialog call leaves no dangling parent.
    QPointer<QWidget> parent_;
};

}  // namespace velk
