/*
 * Provides the validate sub-command: after the key is confirmed known, every page of the applet's
 * sequence is checked as the settings file holds it, and ok is printed only when every check
 * passes.
 */
#include <iostream>

#include "cli/cli_commands.h"
#include "core/app/sequence_check.h"

namespace velk {

namespace {

int Validate(CliContext& ctx, const std::vector<std::string>& args) {
    if (!KnownApplet(args[0]))
        return kExitFailed;
    // The refusal message reaches standard error through the desktop.
    if (!ValidateAppletSequence(ctx.settings, ctx.desktop, ctx.installDir, args[0]))
        return kExitFailed;
    // ok is printed only on success, so a script can test either the exit status or the output.
    std::cout << "ok\n";
    return kExitOk;
}

}  // namespace

std::span<const CliCommand> ValidateCommands() {
    static const CliCommand commands[] = {
        {"validate",
         "Check every page of an applet's sequence as the settings file holds it",
         {{"KEY", "Applet key, such as FIRE"}},
         Validate},
    };
    return commands;
}

}  // namespace velk
