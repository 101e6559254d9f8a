#include "cli/cli_app.h"

#include <iostream>

#include "cli/cli_commands.h"
#include "core/settings/settings_location.h"

namespace velk {

int RunCommandLine(int argc, char** argv) {
    CLI::App app{
        "Velk Java: configure and publish Java visual-effect applets.\n"
        "Without a command the wizard opens."};
    app.set_version_flag("--version", std::string("Velk Java ") + VELK_VERSION);
    app.require_subcommand(1);

    CliAction run;
    AddSettingsCommands(app, run);
    AddCatalogCommands(app, run);
    AddMarkupCommands(app, run);
    AddImagingCommands(app, run);
    AddPublishCommands(app, run);
    AddValidateCommands(app, run);

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        const int rc = app.exit(e);
        return rc == 0 ? kExitOk : kExitUsage;
    }

    const auto settingsFile = SettingsFilePath();
    std::string error;
    if (!EnsureSettingsFile(settingsFile, InstalledDataDirectory(), error)) {
        std::cerr << error << '\n';
        return kExitFailed;
    }
    SettingsStore settings(settingsFile);
    CliDesktop desktop;
    CliContext context{settings, desktop, settings.ReadSetting(kApplicationSection, "Dir")};
    return run ? run(context) : kExitUsage;
}

}  // namespace velk
