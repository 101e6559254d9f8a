/*
 * Readies the settings file and the user's working copy of the Applet tree at start.
 * PrepareUserFiles sends a start without a settings file to FirstStart. Otherwise the Dir setting
 * decides whether the copy is updated, made and adopted, or left alone. UpdateWorkingCopy does the
 * syncing for both paths and writes the data stamp that later starts compare against the installed
 * one. Failures turn into user-facing messages; ok stays true when the program can still go on.
 */
#include "core/app/user_files.h"

#include <system_error>

#include "core/app/working_copy.h"
#include "core/settings/settings_location.h"

namespace velk {

namespace fs = std::filesystem;

namespace {

constexpr const char* kAppletsFolderName = "Applet";

// A missing or unreadable Applet folder makes is_empty fail and set ec, which the final test turns
// into false.
bool HasInstalledData(const fs::path& installedData) {
    std::error_code ec;
    return fs::is_regular_file(installedData / kSettingsFileName, ec) &&
           !fs::is_empty(installedData / kAppletsFolderName, ec) && !ec;
}

// The lexical comparison handles the plain case; weakly_canonical then resolves symlinks and "..",
// and any error on either side counts as different folders.
bool SameFolder(const fs::path& a, const fs::path& b) {
    if (a.lexically_normal() == b.lexically_normal())
        return true;
    std::error_code ec1, ec2;
    const fs::path ca = fs::weakly_canonical(a, ec1), cb = fs::weakly_canonical(b, ec2);
    return !ec1 && !ec2 && ca == cb;
}

std::string MissingDataMessage(const fs::path& installedData) {
    return "Velk Java cannot start: its installed data was not found in " + installedData.string() +
           " (the folder must hold " + kSettingsFileName + " and the " + kAppletsFolderName +
           " folder). Reinstall the program, or set VELKJAVA_DATA_DIR to the folder that "
           "holds them.";
}

std::string CopyFailure(const SyncResult& sync) {
    return "Velk Java could not copy its applet files into " + sync.folder.string() + ": " +
           sync.reason + ".";
}

// Copies or updates the working tree and records where it came from.
SyncResult UpdateWorkingCopy(const UserFilesPaths& paths, const DataStamp& installed) {
    SyncResult sync = SyncWorkingCopy(paths.installedData / kAppletsFolderName,
                                      paths.workingFolder / kAppletsFolderName);
    // The stamp is written only after a successful sync, so it never describes a copy that did not
    // complete.
    if (sync.ok && !WriteDataStamp(paths.workingFolder / kDataStampFileName, installed)) {
        sync.ok = false;
        sync.folder = paths.workingFolder;
        sync.reason =
            "the version file " + std::string(kDataStampFileName) + " could not be written";
    }
    return sync;
}

StartUpReport FirstStart(const UserFilesPaths& paths) {
    if (!HasInstalledData(paths.installedData))
        return {false, MissingDataMessage(paths.installedData)};
    // A working folder that is the installed folder is used in place: the settings file then names
    // the installed data itself.
    if (SameFolder(paths.workingFolder, paths.installedData)) {
        std::string error;
        if (!EnsureSettingsFile(paths.settingsFile, paths.installedData, paths.installedData,
                                error))
            return {false, error};
        return {};
    }
    const SyncResult sync =
        UpdateWorkingCopy(paths, InstalledDataStamp(paths.installedData, VELK_VERSION));
    if (!sync.ok)
        return {false, CopyFailure(sync) +
                           " Nothing was changed; free some space or fix the "
                           "folder's rights, then start again."};
    // Last, so that a settings file always names a complete copy.
    std::string error;
    if (!EnsureSettingsFile(paths.settingsFile, paths.installedData, paths.workingFolder, error))
        return {false, error};
    return {};
}

}  // namespace

UserFilesPaths UserFilesPathsFromEnvironment() {
    return {SettingsFilePath(), InstalledDataDirectory(), UserDataDirectory()};
}

StartUpReport PrepareUserFiles(const UserFilesPaths& paths, SettingsStore& settings) {
    std::error_code ec;
    if (!fs::exists(paths.settingsFile, ec))
        return FirstStart(paths);

    const std::string dir = settings.ReadSetting(kApplicationSection, "Dir");
    // An empty Dir, or an installation used in place, leaves nothing to update.
    if (dir.empty() || SameFolder(paths.workingFolder, paths.installedData))
        return {};
    const bool inCopy = SameFolder(dir, paths.workingFolder);
    // Dir naming neither the copy nor the installed folder is the user's own choice and is not
    // touched.
    if (!inCopy && !SameFolder(dir, paths.installedData))
        return {};
    if (!HasInstalledData(paths.installedData))
        return {};  // nothing to copy from: the copy is all there is

    const DataStamp installed = InstalledDataStamp(paths.installedData, VELK_VERSION);
    const bool copyThere = fs::is_directory(paths.workingFolder / kAppletsFolderName, ec);
    // The copy is current when its stamp exists and the installed stamp is not newer; a missing
    // Applet folder in the copy forces a sync.
    if (inCopy && copyThere &&
        !InstalledIsNewer(installed, ReadDataStamp(paths.workingFolder / kDataStampFileName))) {
        return {};
    }

    const SyncResult sync = UpdateWorkingCopy(paths, installed);
    if (!sync.ok) {
        // Dir names a copy whose Applet folder is absent and could not be made, so nothing is left
        // to run with; every other failure keeps the old files and goes on.
        if (inCopy && !copyThere)
            return {false, CopyFailure(sync)};
        return {true, CopyFailure(sync) + " Your files there are kept as they were" +
                          (inCopy ? "." : "; the program goes on with the installed folder.")};
    }
    // Dir moves from the installed folder to the copy only after the copy succeeded.
    if (!inCopy && !settings.WriteSetting(kApplicationSection, "Dir", paths.workingFolder.string()))
        return {true, "Velk Java could not write the settings file " + paths.settingsFile.string() +
                          "; previews are still written to " + dir + "."};
    return {};
}

}  // namespace velk
