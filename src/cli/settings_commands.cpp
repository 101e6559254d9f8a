/*
 * Provides the get and set sub-commands for the settings file. get prints ReadSetting's answer for
 * a section and key. set refuses, in order, a value with a line break, a bad section or key name,
 * and a failed write. It reports each refusal on standard error with kExitFailed.
 */
#include <iostream>

#include "cli/cli_commands.h"

namespace velk {

namespace {

int Get(CliContext& ctx, const std::vector<std::string>& args) {
    std::cout << ctx.settings.ReadSetting(args[0], args[1]) << '\n';
    return kExitOk;
}

int Set(CliContext& ctx, const std::vector<std::string>& args) {
    const std::string& section = args[0];
    const std::string& key = args[1];
    const std::string& value = args[2];
    // The value is checked first, so a line break is reported even when the names are also wrong.
    if (value.find_first_of("\r\n") != std::string::npos) {
        std::cerr << "A setting cannot hold a line break.\n";
        return kExitFailed;
    }
    // SettingNameError returns empty text for an acceptable section and key, and otherwise the
    // message to print.
    if (const std::string error = SettingNameError(section, key); !error.empty()) {
        std::cerr << error << '\n';
        return kExitFailed;
    }
    // The message names the settings file's path, so the user can tell which file could not be
    // written.
    if (!ctx.settings.WriteSetting(section, key, value)) {
        std::cerr << "Cannot write the settings file " << ctx.settings.path().string() << '\n';
        return kExitFailed;
    }
    return kExitOk;
}

}  // namespace

std::span<const CliCommand> SettingsCommands() {
    static const CliCommand commands[] = {
        {"get",
         "Print a value of the settings file",
         {{"SECTION", "Section (empty: Application)"}, {"KEY", "Key"}},
         Get},
        {"set",
         "Store a value in the settings file",
         {{"SECTION", "Section (empty: Application)"},
          {"KEY", "Key"},
          {"VALUE", "Value (at most 99 characters are kept)"}},
         Set},
    };
    return commands;
}

}  // namespace velk
