/*
 * Reads whole regular files into memory and replaces files by writing a temporary beside the
 * target and renaming it over the target. Both paths refuse folders, devices and FIFOs, and
 * reading opens without blocking. The identity stored with a read, compared with IdentityOf later,
 * shows whether the file changed in between. The removal helpers clear the mkostemp-named
 * temporaries that writers killed before their rename leave behind.
 */
#include "core/files/file_access.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace velk {

namespace {

FileIdentity IdentityFrom(const struct stat& st) {
    FileIdentity id;
    id.exists = true;
    id.device = st.st_dev;
    id.inode = st.st_ino;
    id.size = static_cast<std::uint64_t>(st.st_size);
    // The nanosecond parts matter: two writes within one second may differ only there.
    id.mtimeSec = st.st_mtim.tv_sec;
    id.mtimeNsec = st.st_mtim.tv_nsec;
    id.ctimeSec = st.st_ctim.tv_sec;
    id.ctimeNsec = st.st_ctim.tv_nsec;
    return id;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
        // write may take fewer bytes than asked; the loop resumes after the bytes taken and
        // retries a write broken by a signal.
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

bool IsTemporarySuffix(std::string_view suffix) {
    // Exactly six ASCII letters or digits, the part mkostemp puts in place of XXXXXX; a name such
    // as "page.js.tmp-old" is kept.
    if (suffix.size() != 6)
        return false;
    for (char c : suffix) {
        const bool alnum =
            (c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
        if (!alnum)
            return false;
    }
    return true;
}

}  // namespace

FileIdentity IdentityOf(const std::filesystem::path& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0)
        return {};
    return IdentityFrom(st);
}

FileContents ReadRegularFile(const std::filesystem::path& path) {
    FileContents contents;
    // O_NONBLOCK keeps the open of a FIFO with no writer from waiting; O_NOCTTY stops a terminal
    // at the path from becoming the controlling one.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK);
    if (fd < 0) {
        contents.status = errno == ENOENT ? ReadStatus::Missing : ReadStatus::Unreadable;
        return contents;
    }
    struct stat st {};
    // The size limit is checked before any buffer is allocated for the file.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) ||
        static_cast<std::uint64_t>(st.st_size) > kMaxReadSize) {
        ::close(fd);
        contents.status = ReadStatus::Unreadable;
        return contents;
    }
    contents.identity = IdentityFrom(st);
    // The buffer starts at the size fstat gave: a 10-byte file fills it with one read, the buffer
    // grows to 4106 bytes, the next read returns 0, and the bytes are trimmed back to 10.
    contents.bytes.resize(static_cast<size_t>(st.st_size));
    size_t filled = 0;
    for (;;) {
        if (filled == contents.bytes.size()) {
            // The file grew while being read: read on to its end.
            if (filled >= kMaxReadSize) {
                ::close(fd);
                return {ReadStatus::Unreadable, {}, {}};
            }
            contents.bytes.resize(filled + 4096);
        }
        const ssize_t n =
            ::read(fd, contents.bytes.data() + filled, contents.bytes.size() - filled);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            ::close(fd);
            return {ReadStatus::Unreadable, {}, {}};
        }
        if (n == 0)
            break;
        filled += static_cast<size_t>(n);
    }
    ::close(fd);
    // The identity is the fstat one taken before reading, so for a file that grew meanwhile it
    // holds the earlier size.
    contents.bytes.resize(filled);
    contents.status = ReadStatus::Read;
    return contents;
}

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes,
                         StaleTemporaries stale) {
    std::error_code ec;
    std::filesystem::path target = path;
    // Keep a symbolic link a link: replace the file it points to.
    if (std::filesystem::is_symlink(path, ec)) {
        // A dangling link cannot be resolved, so target stays the link path and the rename below
        // replaces the link itself with a regular file.
        auto resolved = std::filesystem::canonical(path, ec);
        if (!ec)
            target = resolved;
    }
    // mkostemp makes its file 0600; the fchmod below gives the temporary the replaced file's
    // permission bits, or 0644 for a new file.
    mode_t mode = 0644;
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0) {
        // A folder, device or FIFO at the path is not ours to replace.
        if (!S_ISREG(st.st_mode))
            return false;
        mode = st.st_mode & 07777;
    }
    const std::string prefix = target.filename().string() + ".tmp-";
    // A bare file name has an empty parent, which opendir cannot open, hence ".".
    if (stale == StaleTemporaries::Remove)
        RemoveStaleTemporaries(target.parent_path().empty() ? "." : target.parent_path(), prefix);
    std::string tmpl = target.string() + ".tmp-XXXXXX";
    // The temporary sits in the target's folder, so the rename stays within one file system.
    const int fd = ::mkostemp(tmpl.data(), O_CLOEXEC);
    if (fd < 0)
        return false;
    // The rename is what makes the replace all-or-nothing for a killed
    // process; no fsync, which would cost more than the whole page save.
    bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, bytes);
    // close is called before ok is tested, so the descriptor is closed even after a failed write,
    // and a close error also fails the replace.
    ok = (::close(fd) == 0) && ok;
    if (ok)
        ok = ::rename(tmpl.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(tmpl.c_str());
        return false;
    }
    return true;
}

namespace {

// Removes the regular files in folder whose names the test picks.
template <class Picks>
void RemoveRegularFiles(const std::filesystem::path& folder, const Picks& picks) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return;
    const int dirFd = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        if (!picks(std::string_view(entry->d_name)))
            continue;
        struct stat st {};
        // AT_SYMLINK_NOFOLLOW leaves a link or folder with a matching name alone; only regular
        // files are unlinked, named relative to the open folder.
        if (::fstatat(dirFd, entry->d_name, &st, AT_SYMLINK_NOFOLLOW) == 0 && S_ISREG(st.st_mode))
            ::unlinkat(dirFd, entry->d_name, 0);
    }
    ::closedir(dir);
}

}  // namespace

void RemoveStaleTemporaries(const std::filesystem::path& folder, std::string_view prefix) {
    RemoveRegularFiles(folder, [prefix](std::string_view name) {
        return name.starts_with(prefix) && IsTemporarySuffix(name.substr(prefix.size()));
    });
}

void RemoveStaleReplacements(const std::filesystem::path& folder, std::string_view nameEnding) {
    constexpr std::string_view kMarker = ".tmp-";
    RemoveRegularFiles(folder, [nameEnding, kMarker](std::string_view name) {
        // ".tmp-" plus six characters is 11 bytes. "page.js.tmp-a1B2c3" has the stem "page.js",
        // which ends in ".js", so it goes; ".js.tmp-a1B2c3" is 14 bytes, not more than 11 + 3, and
        // stays.
        const size_t tail = kMarker.size() + 6;
        if (name.size() <= tail + nameEnding.size())
            return false;
        const std::string_view replaced = name.substr(0, name.size() - tail);
        return name.substr(replaced.size(), kMarker.size()) == kMarker &&
               IsTemporarySuffix(name.substr(name.size() - 6)) && replaced.ends_with(nameEnding);
    });
}

}  // namespace velk
