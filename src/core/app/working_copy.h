#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velk {

// Beside the installed applets tree, and beside the user's copy of it.
inline constexpr const char* kDataStampFileName = "velkjava.stamp";

// Which installation a tree of applet files came from.
struct DataStamp {
    std::string version;  // the program version, "1.2"
    std::string content;  // a digest of the installed applets tree
    bool operator==(const DataStamp&) const = default;
};

// nullopt when the file is missing or does not hold both lines.
std::optional<DataStamp> ReadDataStamp(const std::filesystem::path& file);
bool WriteDataStamp(const std::filesystem::path& file, const DataStamp& stamp);

// The stamp written beside the installed tree when it was installed; a tree
// without one (a build tree) gets one made from its files' names, sizes and
// times, with the running program's version.
DataStamp InstalledDataStamp(const std::filesystem::path& installedData,
                             std::string_view programVersion);

// Whether a copy made from `copy` takes the installed program files: the
// installation changed and is not an older version than the copy's.
bool InstalledIsNewer(const DataStamp& installed, const std::optional<DataStamp>& copy);

// Dotted version numbers compared part by part: <0, 0 or >0.
int CompareVersions(std::string_view a, std::string_view b);

struct SyncResult {
    bool ok = true;
    std::filesystem::path folder;  // where it failed
    std::string reason;            // why, as the system says it
    int copied = 0;                // files the copy did not have
    int replaced = 0;              // program files brought to the installed version
};

// Brings the working applets tree `to` up to the installed tree `from`:
// copies every file it lacks and replaces the program files (program_files.h)
// that differ; never touches anything else. All or nothing: every file is
// first written beside its target under a temporary name, and only when all
// are written do they take their names, so a failure leaves the copy as it
// was.
SyncResult SyncWorkingCopy(const std::filesystem::path& from, const std::filesystem::path& to);

}  // namespace velk
