#include <iostream>

#include "cli/cli_commands.h"
#include "core/catalog/applet_catalog.h"

namespace velk {

void AddCatalogCommands(CLI::App& app, CliAction& run) {
    CLI::App* list = app.add_subcommand("list", "List the applets with their descriptions");
    list->callback([&run] {
        run = [](CliContext&) {
            for (const std::string& key : SortedAppletKeys()) {
                std::cout << key << '\t' << AppletDescription(key) << '\n';
            }
            return kExitOk;
        };
    });
}

}  // namespace velk
