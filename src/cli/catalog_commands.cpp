/*
 * Provides the list sub-command, which prints each applet key in sorted order with its description
 * after a tab. It also holds the shared check that other commands use to refuse an unknown applet
 * key.
 */
#include <iostream>

#include "cli/cli_commands.h"
#include "core/catalog/applet_catalog.h"

namespace velk {

namespace {

int List(CliContext&, const std::vector<std::string>&) {
    for (const std::string& key : SortedAppletKeys())
        std::cout << key << '\t' << AppletDescription(key) << '\n';
    return kExitOk;
}

}  // namespace

// The refusal goes to standard error, so standard output carries only the calling command's
// result.
bool KnownApplet(std::string_view key) {
    if (FindApplet(key) != nullptr)
        return true;
    std::cerr << "Unknown applet: " << key << " (velkjava list shows the applets)\n";
    return false;
}

std::span<const CliCommand> CatalogCommands() {
    static const CliCommand commands[] = {
        {"list", "List the applets with their descriptions", {}, List},
    };
    return commands;
}

}  // namespace velk
