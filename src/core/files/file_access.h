#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

// Reading and replacing whole files the way the settings file, the pages and
// published copies need: regular files only, replaced all at once.
namespace velk {

// What tells one version of a file from another: device, inode, size and
// the change times. exists is false when nothing is at the path.
struct FileIdentity {
    bool exists = false;
    std::uint64_t device = 0, inode = 0, size = 0;
    std::int64_t mtimeSec = 0, mtimeNsec = 0, ctimeSec = 0, ctimeNsec = 0;
    bool operator==(const FileIdentity&) const = default;
};

// The identity of what path names now (links followed).
FileIdentity IdentityOf(const std::filesystem::path& path);

enum class ReadStatus {
    Read,        // a regular file, read whole
    Missing,     // nothing at the path
    Unreadable,  // a folder, device, FIFO or socket, or a read error
};

struct FileContents {
    ReadStatus status = ReadStatus::Missing;
    std::string bytes;
    FileIdentity identity;  // of the file that was read
};

// Files larger than this are not read (Unreadable): no settings file or page
// comes near it, and reading one whole could exhaust memory.
inline constexpr std::uint64_t kMaxReadSize = 256u << 20;

// Reads path (links followed) when it is a regular file. Opening never
// blocks and nothing but a regular file is read, so a FIFO or a device at
// the path cannot hang or flood the caller.
FileContents ReadRegularFile(const std::filesystem::path& path);

// Whether to clear temporaries left by killed writers before writing. Only
// safe while every writer of the file holds one lock (the caller's).
enum class StaleTemporaries { Keep, Remove };

// Replaces path's contents atomically: writes a temporary file
// (path + ".tmp-XXXXXX") beside it and renames it over path; a link is kept
// and the file it names replaced. Refuses, leaving everything as it was,
// when something other than a regular file is at the path. False on any
// failure, with path untouched and no temporary left.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         StaleTemporaries stale = StaleTemporaries::Keep);

// Removes the regular files in folder named prefix followed by six letters
// or digits (the names mkstemp makes), which only writers that were killed
// leave behind.
void RemoveStaleTemporaries(const std::filesystem::path& folder, std::string_view prefix);

// The same for the temporaries of WriteFileAtomically: removes the regular
// files in folder named NAME + ".tmp-" + six letters or digits where NAME
// ends with nameEnding (".js": the temporaries of any script written there).
void RemoveStaleReplacements(const std::filesystem::path& folder, std::string_view nameEnding);

}  // namespace velk
