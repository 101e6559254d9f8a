#include <iostream>
#include <memory>

#include "cli/cli_commands.h"
#include "core/catalog/applet_catalog.h"
#include "core/markup/applet_markup.h"
#include "core/markup/preview_page.h"

namespace velk {

namespace {

bool KnownApplet(const std::string& key) {
    if (FindApplet(key) != nullptr)
        return true;
    std::cerr << "Unknown applet: " << key << " (velkjava list shows the applets)\n";
    return false;
}

}  // namespace

void AddMarkupCommands(CLI::App& app, CliAction& run) {
    auto key = std::make_shared<std::string>();

    CLI::App* markup = app.add_subcommand("markup", "Print the applet markup of an applet");
    markup->add_option("KEY", *key, "Applet key, such as FIRE")->required();
    markup->callback([key, &run] {
        run = [key](CliContext& ctx) {
            if (!KnownApplet(*key))
                return kExitFailed;
            const std::string text = BuildAppletMarkup(ctx.settings, *key);
            std::cout.write(text.data(), static_cast<std::streamsize>(text.size()));
            std::cout.flush();
            return std::cout ? kExitOk : kExitFailed;
        };
    });

    CLI::App* preview =
        app.add_subcommand("preview", "Write the preview page of an applet and print its path");
    preview->add_option("KEY", *key, "Applet key, such as FIRE")->required();
    preview->callback([key, &run] {
        run = [key](CliContext& ctx) {
            if (!KnownApplet(*key))
                return kExitFailed;
            if (!WritePreviewPage(ctx.settings, ctx.desktop, ctx.installDir, *key)) {
                return kExitFailed;
            }
            std::cout << PreviewPagePath(ctx.installDir, *key) << '\n';
            return kExitOk;
        };
    });
}

}  // namespace velk
