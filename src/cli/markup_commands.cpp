/*
 * Provides the markup and preview sub-commands. Both refuse an unknown key before reading any
 * settings. markup prints the applet markup built from the stored settings; preview writes the
 * preview page under the install folder and then prints that page's path.
 */
#include <iostream>

#include "cli/cli_commands.h"
#include "core/markup/applet_markup.h"
#include "core/markup/preview_page.h"

namespace velk {

namespace {

int Markup(CliContext& ctx, const std::vector<std::string>& args) {
    if (!KnownApplet(args[0]))
        return kExitFailed;
    const std::string text = BuildAppletMarkup(ctx.settings, args[0]);
    // write sends exactly text.size() bytes, with no formatting applied.
    std::cout.write(text.data(), static_cast<std::streamsize>(text.size()));
    std::cout.flush();
    // Flushing before testing the stream makes a failed write to standard output end in
    // kExitFailed.
    return std::cout ? kExitOk : kExitFailed;
}

int Preview(CliContext& ctx, const std::vector<std::string>& args) {
    if (!KnownApplet(args[0]))
        return kExitFailed;
    if (!WritePreviewPage(ctx.settings, ctx.desktop, ctx.installDir, args[0]))
        return kExitFailed;
    // The path is printed only after the page has been written.
    std::cout << PreviewPagePath(ctx.installDir, args[0]) << '\n';
    return kExitOk;
}

}  // namespace

std::span<const CliCommand> MarkupCommands() {
    static const CliCommand commands[] = {
        {"markup",
         "Print the applet markup of an applet",
         {{"KEY", "Applet key, such as FIRE"}},
         Markup},
        {"preview",
         "Write the preview page of an applet and print its path",
         {{"KEY", "Applet key, such as FIRE"}},
         Preview},
    };
    return commands;
}

}  // namespace velk
