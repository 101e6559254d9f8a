#include <filesystem>
#include <iostream>

#include "cli/cli_commands.h"
#include "core/markup/preview_page.h"
#include "core/publish/publishing.h"

namespace velk {

namespace {

int Publish(CliContext& ctx, const std::vector<std::string>& args) {
    const std::string& key = args[0];
    if (!KnownApplet(key))
        return kExitFailed;
    // The page is published from its folder: a bare file name means the
    // current folder, not a folder of that name.
    std::error_code error;
    const std::filesystem::path destination = std::filesystem::absolute(args[1], error);
    if (error) {
        std::cerr << "Invalid destination: " << args[1] << '\n';
        return kExitFailed;
    }
    // Said before anything is written: the copy error alone would not tell
    // which of the many files failed, or why.
    const std::filesystem::path folder = destination.parent_path();
    if (!std::filesystem::is_directory(folder, error)) {
        std::cerr << "No such folder: " << folder.string() << '\n';
        return kExitFailed;
    }
    // Publish the page as the settings are now, as the publish page would
    // have written it when shown.
    if (!WritePreviewPage(ctx.settings, ctx.desktop, ctx.installDir, key))
        return kExitFailed;
    return CopyAppletFiles(ctx.settings, ctx.desktop, ctx.installDir, key, destination.string())
               ? kExitOk
               : kExitFailed;
}

}  // namespace

std::span<const CliCommand> PublishCommands() {
    static const CliCommand commands[] = {
        {"publish",
         "Copy the applet's page to DEST.html and the applet's files beside it",
         {{"KEY", "Applet key, such as FIRE"}, {"DEST", "The HTML file to write"}},
         Publish},
    };
    return commands;
}

}  // namespace velk
