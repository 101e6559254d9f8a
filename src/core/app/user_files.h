#pragma once

#include <filesystem>
#include <string>

#include "core/settings/settings_store.h"

namespace velk {

// Where a start finds and keeps its files.
struct UserFilesPaths {
    std::filesystem::path settingsFile;   // appletw.ini
    std::filesystem::path installedData;  // appletw.ini and Applet/ as installed; only read
    std::filesystem::path workingFolder;  // the user's copy: Dir, written into
};

// From the environment: SettingsFilePath(), InstalledDataDirectory(),
// UserDataDirectory().
UserFilesPaths UserFilesPathsFromEnvironment();

struct StartUpReport {
    bool ok = true;       // false: the program cannot go on
    std::string message;  // why not, or (ok) something the user should know
};

// Readies the settings file and the user's working copy before anything else
// runs, for the window and the command line alike:
// - first start: the installed applets tree is copied into the working
//   folder, then the settings file is made from the installed one with Dir
//   naming the copy;
// - Dir already names the copy: when the installed program is newer, its
//   program files replace those of the copy; the user's files stay;
// - Dir names the installed folder (settings of an earlier version): the
//   copy is made and Dir moved to it;
// - Dir names any other folder: the user chose it; left as it is.
// A working folder that is the installed folder itself (a writable
// installation of one's own) is used in place: nothing is copied.
// settings is the store of paths.settingsFile, so its reads are shared with
// the caller.
StartUpReport PrepareUserFiles(const UserFilesPaths& paths, SettingsStore& settings);

}  // namespace velk
