#pragma once

#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "core/desktop/desktop.h"

namespace velk::test {

// A desktop that records what core showed and answers from queues. An empty
// queue answers as a cancel (dialogs) or No (questions).
class ScriptedDesktop : public Desktop {
  public:
    struct Message {
        std::string text;
        MessageIcon icon;
        MessageButtons buttons;
    };
    struct Process {
        std::string program;
        std::vector<std::string> args;
    };

    MessageAnswer ShowMessage(std::string_view text, MessageIcon icon,
                              MessageButtons buttons) override;
    std::optional<std::string> ChooseOpenFile(const FileDialogRequest& request) override;
    std::vector<std::string> ChooseOpenFiles(const FileDialogRequest& request) override;
    std::optional<std::string> ChooseSaveFile(const FileDialogRequest& request) override;
    std::optional<Rgb> ChooseColour(const Rgb& initial) override;
    std::vector<std::string> FontFamilies() override { return fontFamilies; }
    bool SetClipboardText(std::string_view text) override;
    bool StartProcess(const std::string& program, const std::vector<std::string>& args) override;
    // Started as by StartProcess; with openersFail, the process "ends" with
    // a failure right away.
    bool StartProcessReportingFailure(const std::string& program,
                                      const std::vector<std::string>& args,
                                      std::function<void()> onFailure) override;
    void ShowInfoBox(const InfoBoxRequest& request,
                     const std::function<void()>& onLinkClicked) override;
    void ShowAboutBox() override { ++aboutBoxes; }

    // Answers, consumed in order.
    std::deque<MessageAnswer> answers;
    std::deque<std::optional<std::string>> openFiles;
    std::deque<std::vector<std::string>> openFileLists;
    std::deque<std::optional<std::string>> saveFiles;
    std::deque<std::optional<Rgb>> colours;
    std::vector<std::string> fontFamilies{"Arial", "DejaVu Sans", "Liberation Serif"};
    bool processesStart = true;
    bool openersFail = false;
    bool clickInfoBoxLink = false;
    bool clipboardWorks = true;

    // What was shown or done.
    std::vector<Message> messages;
    std::vector<FileDialogRequest> fileDialogs;
    std::vector<Process> processes;
    std::vector<InfoBoxRequest> infoBoxes;
    std::string clipboard;
    int aboutBoxes = 0;
};

}  // namespace velk::test
