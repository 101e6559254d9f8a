#include <iostream>
#include <memory>

#include "cli/cli_commands.h"
#include "core/app/sequence_check.h"
#include "core/catalog/applet_catalog.h"

namespace velk {

void AddValidateCommands(CLI::App& app, CliAction& run) {
    auto key = std::make_shared<std::string>();
    CLI::App* validate = app.add_subcommand(
        "validate", "Check every page of an applet's sequence as the settings file holds it");
    validate->add_option("KEY", *key, "Applet key, such as FIRE")->required();
    validate->callback([key, &run] {
        run = [key](CliContext& ctx) {
            if (FindApplet(*key) == nullptr) {
                std::cerr << "Unknown applet: " << *key << " (velkjava list shows the applets)\n";
                return kExitFailed;
            }
            // The refusal message reaches standard error through the desktop.
            if (!ValidateAppletSequence(ctx.settings, ctx.desktop, ctx.installDir, *key)) {
                return kExitFailed;
            }
            std::cout << "ok\n";
            return kExitOk;
        };
    });
}

}  // namespace velk
