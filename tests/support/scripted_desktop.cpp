/*
 * Answers desktop calls from the public queues and records what was shown in the public vectors.
 * Each answering call pops the front entry of its queue. A question with an empty answers queue
 * gets No. An empty file or colour queue gets a cancel: nullopt, or an empty list. Queued entries
 * may themselves be nullopt, which scripts a cancel between real answers.
 */
#include "support/scripted_desktop.h"

namespace velk::test {

MessageAnswer ScriptedDesktop::ShowMessage(std::string_view text, MessageIcon icon,
                                           MessageButtons buttons) {
    messages.push_back({std::string(text), icon, buttons});
    // Ok-only messages never consume an answer, so queued answers line up only with the questions
    // asked.
    if (buttons == MessageButtons::Ok)
        return MessageAnswer::Ok;
    if (answers.empty())
        return MessageAnswer::No;
    const MessageAnswer answer = answers.front();
    answers.pop_front();
    return answer;
}

std::optional<std::string> ScriptedDesktop::ChooseOpenFile(const FileDialogRequest& request) {
    fileDialogs.push_back(request);
    if (openFiles.empty())
        return std::nullopt;
    auto answer = openFiles.front();
    openFiles.pop_front();
    return answer;
}

std::vector<std::string> ScriptedDesktop::ChooseOpenFiles(const FileDialogRequest& request) {
    fileDialogs.push_back(request);
    if (openFileLists.empty())
        return {};
    auto answer = openFileLists.front();
    openFileLists.pop_front();
    return answer;
}

std::optional<std::string> ScriptedDesktop::ChooseSaveFile(const FileDialogRequest& request) {
    fileDialogs.push_back(request);
    if (saveFiles.empty())
        return std::nullopt;
    auto answer = saveFiles.front();
    saveFiles.pop_front();
    return answer;
}

// Colour choices are not recorded anywhere, and the initial colour is ignored.
std::optional<Rgb> ScriptedDesktop::ChooseColour(const Rgb&) {
    if (colours.empty())
        return std::nullopt;
    auto answer = colours.front();
    colours.pop_front();
    return answer;
}

bool ScriptedDesktop::SetClipboardText(std::string_view text) {
    // With clipboardWorks false, the previous clipboard text is kept.
    if (!clipboardWorks)
        return false;
    clipboard = std::string(text);
    return true;
}

bool ScriptedDesktop::StartProcess(const std::string& program,
                                   const std::vector<std::string>& args) {
    processes.push_back({program, args});
    return processesStart;
}

bool ScriptedDesktop::StartProcessReportingFailure(const std::string& program,
                                                   const std::vector<std::string>& args,
                                                   std::function<void()> onFailure) {
    // Goes through StartProcess so the launch is recorded in processes. onFailure runs
    // synchronously, before this returns true, and only when processesStart and openersFail are
    // both set.
    if (!StartProcess(program, args))
        return false;
    if (openersFail && onFailure)
        onFailure();
    return true;
}

void ScriptedDesktop::ShowInfoBox(const InfoBoxRequest& request,
                                  const std::function<void()>& onLinkClicked) {
    infoBoxes.push_back(request);
    // When clickInfoBoxLink is set, the link click happens at once, inside this call.
    if (clickInfoBoxLink && onLinkClicked)
        onLinkClicked();
}

}  // namespace velk::test
