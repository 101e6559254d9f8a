/*
 * Sends messages and info boxes to standard error, the about box's version text to standard
 * output, and starts processes detached.
 */
#include "cli/cli_desktop.h"

#include <iostream>

#include "core/app/program_version.h"
#include "core/desktop/process.h"

namespace velk {

MessageAnswer CliDesktop::ShowMessage(std::string_view text, MessageIcon icon,
                                      MessageButtons buttons) {
    std::cerr << text << '\n';
    // Only stop and exclamation messages count towards ErrorCount.
    if (icon == MessageIcon::Stop || icon == MessageIcon::Exclamation)
        ++errors_;
    // With no user to ask, a Yes/No question is answered No, and every other button set gets Ok.
    return buttons == MessageButtons::YesNo ? MessageAnswer::No : MessageAnswer::Ok;
}

bool CliDesktop::StartProcess(const std::string& program, const std::vector<std::string>& args) {
    return StartDetachedProcess(program, args);
}

void CliDesktop::ShowInfoBox(const InfoBoxRequest& request, const std::function<void()>&) {
    std::cerr << request.message << request.linkText << '\n';
}

void CliDesktop::ShowAboutBox() {
    std::cout << VersionText() << '\n';
}

}  // namespace velk
