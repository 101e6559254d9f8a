/*
 * Finds the settings, user data and installed data folders from environment variables, with fixed
 * fallbacks, and creates the settings file from the installed default when it is missing. Each
 * lookup treats an unset or empty variable as absent. When HOME is missing too, the path is
 * relative to the working folder. EnsureSettingsFile checks for the file, creates its folder,
 * takes the exclusive lock, checks again and only then writes.
 */
#include "core/settings/settings_location.h"

#include <cstdlib>
#include <system_error>

#include "core/files/file_lock.h"
#include "core/settings/ini_document.h"
#include "core/settings/settings_store.h"

namespace velk {

namespace {

std::filesystem::path EnvPath(const char* name) {
    const char* value = std::getenv(name);
    return (value && *value) ? std::filesystem::path(value) : std::filesystem::path();
}

}  // namespace

std::filesystem::path SettingsDirectory() {
    if (auto dir = EnvPath("VELKJAVA_CONFIG_DIR"); !dir.empty())
        return dir;
    if (auto xdg = EnvPath("XDG_CONFIG_HOME"); !xdg.empty())
        return xdg / "velkjava";
    if (auto home = EnvPath("HOME"); !home.empty())
        return home / ".config" / "velkjava";
    return std::filesystem::path(".config") / "velkjava";
}

std::filesystem::path UserDataDirectory() {
    if (auto dir = EnvPath("VELKJAVA_DATA_HOME"); !dir.empty())
        return dir;
    if (auto xdg = EnvPath("XDG_DATA_HOME"); !xdg.empty())
        return xdg / "velkjava";
    if (auto home = EnvPath("HOME"); !home.empty())
        return home / ".local" / "share" / "velkjava";
    return std::filesystem::path(".local") / "share" / "velkjava";
}

std::filesystem::path SettingsFilePath() {
    return SettingsDirectory() / kSettingsFileName;
}

std::filesystem::path InstalledDataDirectory() {
    if (auto dir = EnvPath("VELKJAVA_DATA_DIR"); !dir.empty())
        return dir;
    std::error_code ec;
    // The path /proc/self/exe is provided by Linux. When it cannot be read, the relative path
    // share/velkjava is used. Example: /usr/bin/velkjava gives /usr/share/velkjava.
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return std::filesystem::path("share") / "velkjava";
    return (exe.parent_path().parent_path() / "share" / "velkjava").lexically_normal();
}

bool EnsureSettingsFile(const std::filesystem::path& settingsFile,
                        const std::filesystem::path& installedData,
                        const std::filesystem::path& installDir, std::string& error) {
    std::error_code ec;
    // Anything at the path counts: a folder or a device there reads as no
    // file and is never replaced (the store refuses to write over it).
    if (std::filesystem::exists(settingsFile, ec))
        return true;
    if (!settingsFile.parent_path().empty()) {
        std::filesystem::create_directories(settingsFile.parent_path(), ec);
        if (ec) {
            error = "Cannot create the settings folder " + settingsFile.parent_path().string() +
                    ": " + ec.message();
            return false;
        }
    }
    // Under the writers' lock: a program starting beside another that already
    // created the file and wrote to it must not put the defaults back.
    const FileLock lock(SettingsLockPath(settingsFile), FileLock::Mode::Exclusive,
                        FileLock::Target::LockFile);
    // The earlier check, outside the lock, skips locking when the file is already there. This
    // check catches a file that another process wrote in between.
    if (std::filesystem::exists(settingsFile, ec))
        return true;
    const FileContents installed = ReadRegularFile(installedData / kSettingsFileName);
    IniDocument doc = IniDocument::Parse(installed.bytes);
    doc.Set(kApplicationSection, "Dir", installDir.string());
    // The lock is checked only here, after reading; when it is not held, nothing is written and
    // the write message is returned.
    if (!lock.Held() || !WriteFileAtomically(settingsFile, doc.Serialize())) {
        error = "Cannot write the settings file " + settingsFile.string();
        return false;
    }
    return true;
}

}  // namespace velk
