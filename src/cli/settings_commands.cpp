#include <iostream>
#include <memory>

#include "cli/cli_commands.h"

namespace velk {

namespace {

struct SettingArgs {
    std::string section, key, value;
};

}  // namespace

void AddSettingsCommands(CLI::App& app, CliAction& run) {
    auto args = std::make_shared<SettingArgs>();

    CLI::App* get = app.add_subcommand("get", "Print a value of the settings file");
    get->add_option("SECTION", args->section, "Section (empty: Application)")->required();
    get->add_option("KEY", args->key, "Key")->required();
    get->callback([args, &run] {
        run = [args](CliContext& ctx) {
            std::cout << ctx.settings.ReadSetting(args->section, args->key) << '\n';
            return kExitOk;
        };
    });

    CLI::App* set = app.add_subcommand("set", "Store a value in the settings file");
    set->add_option("SECTION", args->section, "Section (empty: Application)")->required();
    set->add_option("KEY", args->key, "Key")->required();
    set->add_option("VALUE", args->value, "Value (at most 99 characters are kept)")->required();
    set->callback([args, &run] {
        run = [args](CliContext& ctx) {
            if (args->value.find_first_of("\r\n") != std::string::npos) {
                std::cerr << "A setting cannot hold a line break.\n";
                return kExitFailed;
            }
            if (const std::string error = SettingNameError(args->section, args->key);
                !error.empty()) {
                std::cerr << error << '\n';
                return kExitFailed;
            }
            if (!ctx.settings.WriteSetting(args->section, args->key, args->value)) {
                std::cerr << "Cannot write the settings file " << ctx.settings.path().string()
                          << '\n';
                return kExitFailed;
            }
            return kExitOk;
        };
    });
}

}  // namespace velk
