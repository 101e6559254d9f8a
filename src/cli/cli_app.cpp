/*
 * Builds the parser from the command tables of every command file and runs exactly one chosen
 * sub-command. Each table entry becomes a sub-command whose arguments are bound to a per-command
 * string vector. The sub-command's callback records which entry and which vector were picked. User
 * files are prepared and the settings opened only after a successful parse, so --help, --version
 * and usage errors return without touching them. The chosen command then runs with a CliContext
 * that holds the settings, the desktop and the install folder.
 */
#include "cli/cli_app.h"

#include <iostream>

// The only file that includes the parser: it is compiled once.
#include <CLI/CLI.hpp>

#include "cli/cli_commands.h"
#include "core/app/program_version.h"
#include "core/app/user_files.h"

namespace velk {

namespace {

// Sub-commands are added in this group order.
std::vector<CliCommand> AllCommands() {
    std::vector<CliCommand> all;
    for (const auto& group : {SettingsCommands(), CatalogCommands(), MarkupCommands(),
                              ImagingCommands(), PublishCommands(), ValidateCommands()}) {
        all.insert(all.end(), group.begin(), group.end());
    }
    return all;
}

}  // namespace

int RunCommandLine(int argc, char** argv) {
    CLI::App app{
        "Velk Java: configure and publish Java visual-effect applets.\n"
        "Without a command the wizard opens."};
    app.set_version_flag("--version", VersionText());
    app.require_subcommand(1);

    const std::vector<CliCommand> commands = AllCommands();
    // The options write into these, which must not move once bound.
    std::vector<std::vector<std::string>> values(commands.size());
    const CliCommand* chosen = nullptr;
    const std::vector<std::string>* chosenValues = nullptr;
    for (size_t i = 0; i < commands.size(); ++i) {
        const CliCommand& command = commands[i];
        CLI::App* sub =
            app.add_subcommand(std::string(command.name), std::string(command.description));
        values[i].resize(command.arguments.size());
        for (size_t a = 0; a < command.arguments.size(); ++a) {
            sub->add_option(std::string(command.arguments[a].name), values[i][a],
                            std::string(command.arguments[a].help))
                ->required();
        }
        // i is captured by value; commands and values are captured by reference and live until
        // this function returns.
        sub->callback([&, i] {
            chosen = &commands[i];
            chosenValues = &values[i];
        });
    }

    try {
        app.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        // app.exit prints the help, version or error text; it returns 0 for help and version,
        // which map to kExitOk, and any other parse error becomes kExitUsage.
        const int rc = app.exit(e);
        return rc == 0 ? kExitOk : kExitUsage;
    }
    if (chosen == nullptr)
        return kExitUsage;

    const UserFilesPaths paths = UserFilesPathsFromEnvironment();
    SettingsStore settings(paths.settingsFile);
    // The start-up message is printed even when preparation succeeded; a failure stops before any
    // command runs.
    const StartUpReport start = PrepareUserFiles(paths, settings);
    if (!start.message.empty())
        std::cerr << start.message << '\n';
    if (!start.ok)
        return kExitFailed;
    CliDesktop desktop;
    // The install folder is the Dir key of the Application section.
    CliContext context{settings, desktop, settings.ReadSetting(kApplicationSection, "Dir")};
    return chosen->run(context, *chosenValues);
}

}  // namespace velk
