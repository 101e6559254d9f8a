#include "cli/cli_app.h"

#include <iostream>

#include "cli/cli_commands.h"
#include "core/app/user_files.h"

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

    const UserFilesPaths paths = UserFilesPathsFromEnvironment();
    SettingsStore settings(paths.settingsFile);
    const StartUpReport start = PrepareUserFiles(paths, settings);
    if (!start.message.empty())
        std::cerr << start.message << '\n';
    if (!start.ok)
        return kExitFailed;
    CliDesktop desktop;
    CliContext context{settings, desktop, settings.ReadSetting(kApplicationSection, "Dir")};
    return run ? run(context) : kExitUsage;
}

}  // namespace velk
