#pragma once

#include <string>

#include "cli/cli_desktop.h"
#include "core/settings/settings_store.h"

namespace velk {

// What every sub-command works with.
struct CliContext {
    SettingsStore& settings;
    CliDesktop& desktop;
    std::string installDir;  // Dir of the Application section
};

// Exit statuses of the command line.
inline constexpr int kExitOk = 0;
inline constexpr int kExitFailed = 1;
inline constexpr int kExitUsage = 2;

}  // namespace velk
