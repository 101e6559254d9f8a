#include <filesystem>
#include <iostream>
#include <memory>

#include "cli/cli_commands.h"
#include "core/catalog/applet_catalog.h"
#include "core/markup/preview_page.h"
#include "core/publish/publishing.h"

namespace velk {

namespace {

struct PublishArgs {
    std::string key;
    std::string destination;
};

}  // namespace

void AddPublishCommands(CLI::App& app, CliAction& run) {
    auto args = std::make_shared<PublishArgs>();

    CLI::App* publish = app.add_subcommand(
        "publish", "Copy the applet's page to DEST.html and the applet's files beside it");
    publish->add_option("KEY", args->key, "Applet key, such as FIRE")->required();
    publish->add_option("DEST", args->destination, "The HTML file to write")->required();
    publish->callback([args, &run] {
        run = [args](CliContext& ctx) {
            if (FindApplet(args->key) == nullptr) {
                std::cerr << "Unknown applet: " << args->key
                          << " (velkjava list shows the applets)\n";
                return kExitFailed;
            }
            // The page is published from its folder: a bare file name means
            // the current folder, not a folder of that name.
            std::error_code error;
            const std::filesystem::path destination =
                std::filesystem::absolute(args->destination, error);
            if (error) {
                std::cerr << "Invalid destination: " << args->destination << '\n';
                return kExitFailed;
            }
            // Publish the page as the settings are now, as the publish page
            // would have written it when shown.
            if (!WritePreviewPage(ctx.settings, ctx.desktop, ctx.installDir, args->key)) {
                return kExitFailed;
            }
            return CopyAppletFiles(ctx.settings, ctx.desktop, ctx.installDir, args->key,
                                   destination.string())
                       ? kExitOk
                       : kExitFailed;
        };
    });
}

}  // namespace velk
