#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "cli/cli_context.h"

namespace velk {

// A positional argument of a command; every one is required.
struct CliArgument {
    std::string_view name;
    std::string_view help;
};

// One sub-command as data: the parser is built from these tables in one
// place, so the command files do without the parser's header.
struct CliCommand {
    std::string_view name;
    std::string_view description;
    std::vector<CliArgument> arguments;
    // Runs with the arguments in the order above; returns the exit status.
    int (*run)(CliContext& ctx, const std::vector<std::string>& args);
};

std::span<const CliCommand> SettingsCommands();  // get, set
std::span<const CliCommand> CatalogCommands();   // list
std::span<const CliCommand> MarkupCommands();    // markup, preview
std::span<const CliCommand> ImagingCommands();   // image-size
std::span<const CliCommand> PublishCommands();   // publish
std::span<const CliCommand> ValidateCommands();  // validate

// Tells the user about an applet key outside the catalog; true when known.
bool KnownApplet(std::string_view key);

}  // namespace velk
