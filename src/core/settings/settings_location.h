#pragma once

#include <filesystem>
#include <string>

namespace velk {

inline constexpr const char* kSettingsFileName = "appletw.ini";

// The one per-user folder that holds appletw.ini: $VELKJAVA_CONFIG_DIR, else
// $XDG_CONFIG_HOME/velkjava, else ~/.config/velkjava.
std::filesystem::path SettingsDirectory();
std::filesystem::path SettingsFilePath();

// The user's working folder, which holds the copy of the applets tree that
// the program writes into: $VELKJAVA_DATA_HOME, else $XDG_DATA_HOME/velkjava,
// else ~/.local/share/velkjava.
std::filesystem::path UserDataDirectory();

// The installed data folder (the one that holds Applet/ and the default
// settings file): $VELKJAVA_DATA_DIR, else share/velkjava beside the
// executable's bin folder.
std::filesystem::path InstalledDataDirectory();

// When settingsFile does not exist, creates it (and its folder) from the
// default file in installedData, with Dir set to installDir. Returns false
// with a message in error when that fails; true when the file exists
// afterwards.
bool EnsureSettingsFile(const std::filesystem::path& settingsFile,
                        const std::filesystem::path& installedData,
                        const std::filesystem::path& installDir, std::string& error);

}  // namespace velk
