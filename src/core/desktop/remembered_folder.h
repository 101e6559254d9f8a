#pragma once

#include <string_view>

#include "core/desktop/desktop.h"
#include "core/settings/settings_store.h"

namespace velk {

// Application key holding the folder of the file last chosen in a dialog.
inline constexpr std::string_view kLastFolderKey = "LastFolder";

// The desktop with memory for its file dialogs: a dialog opens in the folder
// of the last file chosen in any of them, the home folder the first time,
// never in whatever folder the program was started from. The folder is kept
// in the settings file, so the next start opens there too.
class FolderRememberingDesktop : public Desktop {
  public:
    FolderRememberingDesktop(Desktop& desktop, SettingsStore& settings)
        : desktop_(desktop), settings_(settings) {}

    MessageAnswer ShowMessage(std::string_view text, MessageIcon icon,
                              MessageButtons buttons) override {
        return desktop_.ShowMessage(text, icon, buttons);
    }
    std::optional<std::string> ChooseOpenFile(const FileDialogRequest& request) override;
    std::vector<std::string> ChooseOpenFiles(const FileDialogRequest& request) override;
    std::optional<std::string> ChooseSaveFile(const FileDialogRequest& request) override;
    std::optional<Rgb> ChooseColour(const Rgb& initial) override {
        return desktop_.ChooseColour(initial);
    }
    std::vector<std::string> FontFamilies() override { return desktop_.FontFamilies(); }
    bool SetClipboardText(std::string_view text) override {
        return desktop_.SetClipboardText(text);
    }
    bool StartProcess(const std::string& program, const std::vector<std::string>& args) override {
        return desktop_.StartProcess(program, args);
    }
    bool StartProcessReportingFailure(const std::string& program,
                                      const std::vector<std::string>& args,
                                      std::function<void()> onFailure) override {
        return desktop_.StartProcessReportingFailure(program, args, std::move(onFailure));
    }
    void ShowInfoBox(const InfoBoxRequest& request,
                     const std::function<void()>& onLinkClicked) override {
        desktop_.ShowInfoBox(request, onLinkClicked);
    }
    void ShowAboutBox() override { desktop_.ShowAboutBox(); }

  private:
    FileDialogRequest WithStartFolder(const FileDialogRequest& request) const;
    void Remember(const std::string& chosenFile);

    Desktop& desktop_;
    SettingsStore& settings_;
};

}  // namespace velk
