/*
 * Copies the installed applets tree into the user's working copy in two passes. Syncer::SyncFolder
 * walks the source recursively. It stages each file missing from the copy, and each program file
 * whose bytes differ, into a temporary beside its target. Commit then renames the temporaries in
 * order, or unlinks them after any failure. Only the first failure is kept in result_. The data
 * stamp functions record where a copy came from; InstalledIsNewer compares stamps to decide
 * whether a start must sync.
 */
#include "core/app/working_copy.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <fstream>
#include <iterator>
#include <set>
#include <system_error>
#include <vector>

#include "core/app/program_files.h"
#include "core/settings/settings_store.h"
#include "core/text/numbers.h"

namespace velk {

namespace fs = std::filesystem;

namespace {

std::string ErrnoText(int error) {
    return std::generic_category().message(error);
}

// FNV-1a: enough to notice that a tree changed.
struct Digest {
    // The standard 64-bit FNV offset basis; Add uses the 64-bit FNV prime.
    std::uint64_t value = 14695981039346656037ull;
    void Add(std::string_view bytes) {
        for (unsigned char c : bytes) {
            value ^= c;
            value *= 1099511628211ull;
        }
    }
    // Gives sixteen hex digits, most significant first: nibble i goes to position 15-i, so value
    // 0x1f becomes "000000000000001f".
    std::string Hex() const {
        static constexpr char kDigits[] = "0123456789abcdef";
        std::string hex(16, '0');
        for (int i = 0; i < 16; ++i)
            hex[15 - i] = kDigits[(value >> (4 * i)) & 15];
        return hex;
    }
};

// Builds one line per regular file, holding the relative path, the size and the mtime with
// nanoseconds, separated by NUL. The lines are sorted so that directory order does not change the
// digest. An iteration error ends the walk, and the digest covers only the files seen so far.
std::string TreeDigest(const fs::path& root) {
    std::vector<std::string> lines;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec);
         !ec && it != fs::recursive_directory_iterator(); it.increment(ec)) {
        struct stat st {};
        // stat follows symlinks, so a link to a regular file counts as that file.
        if (::stat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode))
            continue;
        lines.push_back(it->path().lexically_relative(root).generic_string() + '\0' +
                        std::to_string(st.st_size) + '\0' + std::to_string(st.st_mtim.tv_sec) +
                        '.' + std::to_string(st.st_mtim.tv_nsec));
    }
    std::sort(lines.begin(), lines.end());
    Digest digest;
    for (const std::string& line : lines) {
        digest.Add(line);
        digest.Add("\n");
    }
    return "tree-" + digest.Hex();
}

bool SameBytes(const fs::path& a, const fs::path& b) {
    std::error_code ec;
    // Sizes are compared first, so files of different length are never read; any error counts as
    // different and leads to restaging.
    const auto sizeA = fs::file_size(a, ec);
    if (ec)
        return false;
    const auto sizeB = fs::file_size(b, ec);
    if (ec || sizeA != sizeB)
        return false;
    std::ifstream inA(a, std::ios::binary), inB(b, std::ios::binary);
    if (!inA || !inB)
        return false;
    return std::equal(std::istreambuf_iterator<char>(inA), std::istreambuf_iterator<char>(),
                      std::istreambuf_iterator<char>(inB), std::istreambuf_iterator<char>());
}

// write may take fewer bytes than asked, so the loop resumes at the remainder; EINTR is retried,
// and other errors leave errno for the caller.
bool WriteAll(int fd, const char* data, size_t size) {
    while (size > 0) {
        const ssize_t written = ::write(fd, data, size);
        if (written < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        data += written;
        size -= static_cast<size_t>(written);
    }
    return true;
}

// replaces decides whether Commit counts the file in replaced or in copied.
struct Pending {
    fs::path temporary;
    fs::path target;
    bool replaces = false;
};

// One update of a working copy: the writing pass, then the renaming pass.
class Syncer {
  public:
    // All entries are listed before anything is written, so names holds the whole folder when
    // hasBeside asks about a file's neighbours.
    bool SyncFolder(const fs::path& from, const fs::path& to, const std::string& relative) {
        std::error_code ec;
        std::vector<fs::directory_entry> entries;
        for (auto it = fs::directory_iterator(from, ec); !ec && it != fs::directory_iterator();
             it.increment(ec)) {
            entries.push_back(*it);
        }
        if (ec)
            return Fail(from, ec.message());
        std::set<std::string, std::less<>> names;
        for (const fs::directory_entry& entry : entries)
            names.insert(entry.path().filename().string());

        if (!MakeFolder(to))
            return false;
        // Leftovers of a killed update are removed before new ones are staged.
        RemoveStaleTemporaries(to);

        for (const fs::directory_entry& entry : entries) {
            const std::string name = entry.path().filename().string();
            // Temporaries in the source are never copied.
            if (IsUpdateTemporary(name))
                continue;
            if (entry.is_directory(ec)) {
                if (!SyncFolder(entry.path(), to / name, relative + name + "/"))
                    return false;
                continue;
            }
            if (!entry.is_regular_file(ec))
                continue;
            const fs::path target = to / name;
            const fs::file_status status = fs::status(target, ec);
            // A file the copy lacks is always staged, whatever its rule.
            if (!fs::exists(status)) {
                if (!Stage(entry.path(), target, false))
                    return false;
                continue;
            }
            // A folder or other non-file under a program file's name fails the whole update.
            if (!fs::is_regular_file(status))
                return Fail(to, name + " is in the way: it is not a file");
            // relative carries the path below the root, e.g. "fire/" + "fxfire.class".
            const OnUpdate rule = UpdateRuleFor(
                relative + name, [&](std::string_view other) { return names.contains(other); });
            // Replace files with identical bytes are left alone; CopyIfMissing files already
            // present are never touched.
            if (rule == OnUpdate::Replace && !SameBytes(entry.path(), target) &&
                !Stage(entry.path(), target, true)) {
                return false;
            }
        }
        return true;
    }

    // Gives every staged file its name; forgets them all after a failure.
    bool Commit() {
        // Starting from result_.ok means a failure in SyncFolder discards every staged file. After
        // a failed rename, the remaining temporaries are unlinked while earlier renames stay.
        bool ok = result_.ok;
        for (const Pending& file : pending_) {
            if (ok && ::rename(file.temporary.c_str(), file.target.c_str()) != 0) {
                Fail(file.target.parent_path(), ErrnoText(errno));
                ok = false;
            }
            if (!ok) {
                ::unlink(file.temporary.c_str());
                continue;
            }
            ++(file.replaces ? result_.replaced : result_.copied);
        }
        pending_.clear();
        return ok;
    }

    const SyncResult& result() const { return result_; }

  private:
    // The first failure wins; later calls only return false.
    bool Fail(const fs::path& folder, std::string reason) {
        if (result_.ok) {
            result_.ok = false;
            result_.folder = folder;
            result_.reason = std::move(reason);
        }
        return false;
    }

    bool MakeFolder(const fs::path& folder) {
        std::error_code ec;
        if (fs::is_directory(folder, ec))
            return true;
        // symlink_status makes a dangling link count as something in the way.
        if (fs::exists(fs::symlink_status(folder, ec)))
            return Fail(folder.parent_path(),
                        folder.filename().string() + " is in the way: it is not a folder");
        // The copy is the user's to change, whatever the installed tree's modes.
        if (::mkdir(folder.c_str(), 0777) != 0 && errno != EEXIST)
            return Fail(folder.parent_path(), ErrnoText(errno));
        return true;
    }

    void RemoveStaleTemporaries(const fs::path& folder) {
        std::error_code ec;
        for (auto it = fs::directory_iterator(folder, ec); !ec && it != fs::directory_iterator();
             it.increment(ec)) {
            if (IsUpdateTemporary(it->path().filename().string()))
                fs::remove(it->path(), ec);
        }
    }

    // Writes source's bytes beside target under a temporary name.
    bool Stage(const fs::path& source, const fs::path& target, bool replaces) {
        // O_NONBLOCK keeps the open of a FIFO from blocking; the fstat check below then rejects
        // it.
        const int from = ::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (from < 0)
            return Fail(source.parent_path(), ErrnoText(errno));
        struct stat info {};
        if (::fstat(from, &info) != 0 || !S_ISREG(info.st_mode)) {
            ::close(from);
            return Fail(source.parent_path(), source.filename().string() + " is not a file");
        }
        std::string temporary =
            (target.parent_path() / (std::string(kUpdateTemporaryPrefix) + "XXXXXX")).string();
        // mkostemp replaces the XXXXXX with a unique suffix, so every temporary starts with the
        // prefix that IsUpdateTemporary recognizes.
        const int to = ::mkostemp(temporary.data(), O_CLOEXEC);
        if (to < 0) {
            const int error = errno;
            ::close(from);
            return Fail(target.parent_path(), ErrnoText(error));
        }
        int error = 0;
        std::vector<char> buffer(1 << 16);
        for (;;) {
            const ssize_t got = ::read(from, buffer.data(), buffer.size());
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                error = errno;
                break;
            }
            if (got == 0)
                break;
            if (!WriteAll(to, buffer.data(), static_cast<size_t>(got))) {
                error = errno;
                break;
            }
        }
        // Readable as installed, and always the user's to change.
        if (error == 0 && ::fchmod(to, (info.st_mode & 0777) | S_IRUSR | S_IWUSR) != 0)
            error = errno;
        // A failing close counts as an error, since a write error can first show up there.
        if (::close(to) != 0 && error == 0)
            error = errno;
        ::close(from);
        if (error != 0) {
            ::unlink(temporary.c_str());
            return Fail(target.parent_path(), ErrnoText(error));
        }
        // The target keeps its old contents until Commit renames this temporary.
        pending_.push_back({temporary, target, replaces});
        return true;
    }

    std::vector<Pending> pending_;
    SyncResult result_;
};

}  // namespace

// Both keys must be present and content must be non-empty; for a repeated key the later line wins,
// and other lines are ignored. Both prefixes are 8 characters long, hence substr(8).
std::optional<DataStamp> ReadDataStamp(const fs::path& file) {
    std::ifstream in(file);
    if (!in)
        return std::nullopt;
    DataStamp stamp;
    bool haveVersion = false, haveContent = false;
    for (std::string line; std::getline(in, line);) {
        if (line.starts_with("version=")) {
            stamp.version = line.substr(8);
            haveVersion = true;
        } else if (line.starts_with("content=")) {
            stamp.content = line.substr(8);
            haveContent = true;
        }
    }
    if (!haveVersion || !haveContent || stamp.content.empty())
        return std::nullopt;
    return stamp;
}

bool WriteDataStamp(const fs::path& file, const DataStamp& stamp) {
    return WriteFileAtomically(file,
                               "version=" + stamp.version + "\ncontent=" + stamp.content + "\n");
}

DataStamp InstalledDataStamp(const fs::path& installedData, std::string_view programVersion) {
    // The installed tree's own stamp file wins; without one, the program version and a digest of
    // its Applet folder stand for it.
    if (auto stamp = ReadDataStamp(installedData / kDataStampFileName))
        return *stamp;
    return {std::string(programVersion), TreeDigest(installedData / "Applet")};
}

// Compares dot-separated parts as numbers through ParseLeadingInt: "1.2" against "1.10" gives 1 =
// 1, then 2 < 10, so -1.
int CompareVersions(std::string_view a, std::string_view b) {
    while (!a.empty() || !b.empty()) {
        const size_t dotA = std::min(a.find('.'), a.size());
        const size_t dotB = std::min(b.find('.'), b.size());
        const long partA = ParseLeadingInt(a.substr(0, dotA));
        const long partB = ParseLeadingInt(b.substr(0, dotB));
        if (partA != partB)
            return partA < partB ? -1 : 1;
        // The min keeps the last part, which has no dot, from overrunning the view.
        a.remove_prefix(std::min(dotA + 1, a.size()));
        b.remove_prefix(std::min(dotB + 1, b.size()));
    }
    return 0;
}

// A copy without a stamp is always behind. Otherwise the stamps must differ and the installed
// version must not be older, so the same version with changed content syncs, while an older
// installation never replaces newer files.
bool InstalledIsNewer(const DataStamp& installed, const std::optional<DataStamp>& copy) {
    if (!copy)
        return true;
    return installed != *copy && CompareVersions(installed.version, copy->version) >= 0;
}

SyncResult SyncWorkingCopy(const fs::path& from, const fs::path& to) {
    Syncer syncer;
    std::error_code ec;
    // The parent is created only when missing; if that fails, the result is returned before any
    // file is touched.
    if (!to.parent_path().empty() && !fs::is_directory(to.parent_path(), ec)) {
        fs::create_directories(to.parent_path(), ec);
        if (ec) {
            SyncResult failed;
            failed.ok = false;
            failed.folder = to.parent_path();
            failed.reason = ec.message();
            return failed;
        }
    }
    syncer.SyncFolder(from, to, "");
    // SyncFolder's return value is not needed here: Commit reads result_.ok and discards the
    // staged files after a failure.
    syncer.Commit();
    return syncer.result();
}

}  // namespace velk
