/*
 * Builds and keeps up to date the scripts that hand a data file's bytes to the runtime. A file is
 * read whole, encoded as Base64, and wrapped in a call to velkfx.data with its name.
 * RefreshDataScripts rewrites NAME.js only when it is missing or older than NAME. Each write goes
 * through WriteFileAtomically.
 */
#include "core/markup/data_script.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <vector>

#include "core/settings/settings_store.h"
#include "core/text/ascii.h"

namespace velk {

namespace {

// Larger files are no data an applet reads; their script would not load either.
constexpr off_t kMaxDataFileBytes = 64 << 20;

bool EndsWithNoCase(std::string_view text, std::string_view suffix) {
    return text.size() >= suffix.size() &&
           EqualsIgnoreCase(text.substr(text.size() - suffix.size()), suffix);
}

// Standard Base64 with '=' padding. Each 3 bytes give 4 digits, and a tail of 1 or 2 bytes gives 2
// or 3 digits padded to 4. For example, 5 bytes give 8 characters ending in one '='.
void AppendBase64(std::string& out, std::string_view bytes) {
    static constexpr char kDigits[] =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    size_t i = 0;
    const auto byte = [&](size_t at) { return static_cast<unsigned char>(bytes[at]); };
    for (; i + 3 <= bytes.size(); i += 3) {
        const unsigned v = (byte(i) << 16) | (byte(i + 1) << 8) | byte(i + 2);
        out += kDigits[(v >> 18) & 63];
        out += kDigits[(v >> 12) & 63];
        out += kDigits[(v >> 6) & 63];
        out += kDigits[v & 63];
    }
    if (i + 1 == bytes.size()) {
        const unsigned v = byte(i) << 16;
        out += kDigits[(v >> 18) & 63];
        out += kDigits[(v >> 12) & 63];
        out += "==";
    } else if (i + 2 == bytes.size()) {
        const unsigned v = (byte(i) << 16) | (byte(i + 1) << 8);
        out += kDigits[(v >> 18) & 63];
        out += kDigits[(v >> 12) & 63];
        out += kDigits[(v >> 6) & 63];
        out += '=';
    }
}

// A script string literal of any bytes: printable ASCII as it is, the rest
// (quotes, backslashes, angle brackets, Latin-1) as \xNN.
void AppendScriptString(std::string& out, std::string_view text) {
    static constexpr char kHex[] = "0123456789abcdef";
    out += '"';
    for (const char ch : text) {
        const auto c = static_cast<unsigned char>(ch);
        // The quote and backslash would end or escape the literal. < and > are escaped so the
        // literal never holds </script> when it is inlined in a page. A quote byte, 0x22, becomes
        // \x22.
        if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\' && c != '<' && c != '>') {
            out += ch;
        } else {
            out += "\\x";
            out += kHex[c >> 4];
            out += kHex[c & 15];
        }
    }
    out += '"';
}

std::string Join(const std::string& folder, std::string_view name) {
    std::string path = folder;
    path += '/';
    path += name;
    return path;
}

// The whole content of a regular file; nothing for anything else.
bool ReadRegularFile(const std::string& path, std::string& bytes) {
    // O_NONBLOCK keeps the open of a FIFO or device from waiting before fstat rejects it.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return false;
    struct stat info {};
    // The limit is 64 << 20 = 67,108,864 bytes. Larger files are refused just like non-regular
    // ones.
    bool ok = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode) && info.st_size <= kMaxDataFileBytes;
    if (ok) {
        // The buffer is sized from fstat, so bytes appended after that call are not read.
        bytes.assign(static_cast<size_t>(info.st_size), '\0');
        size_t got = 0;
        while (ok && got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0) {
                bytes.resize(got);  // the file shrank meanwhile: take what is there
                break;
            }
            got += static_cast<size_t>(n);
        }
    }
    ::close(fd);
    return ok;
}

// Equal timestamps are not older, so a script stamped the same as its file counts as current.
bool Older(const struct timespec& a, const struct timespec& b) {
    return a.tv_sec < b.tv_sec || (a.tv_sec == b.tv_sec && a.tv_nsec < b.tv_nsec);
}

}  // namespace

bool IsDataFileName(std::string_view name) {
    if (name.empty() || name.front() == '.')
        return false;
    // Scripts are excluded, so NAME.js never gets a NAME.js.js. Matching ignores case, so photo.JS
    // is excluded too.
    for (std::string_view program : {".class", ".js", ".html", ".htm"}) {
        if (EndsWithNoCase(name, program))
            return false;
    }
    return true;
}

std::string DataScriptText(std::string_view name, std::string_view bytes) {
    std::string text;
    // A 300-byte file with a 10-letter name reserves 400 + 40 + 64 characters.
    text.reserve(bytes.size() / 3 * 4 + name.size() * 4 + 64);
    text += "window.velkfx&&velkfx.data(";
    AppendScriptString(text, name);
    text += ",\"";
    AppendBase64(text, bytes);
    text += "\");\n";
    return text;
}

bool WriteDataScript(const std::string& folder, std::string_view name) {
    std::string bytes;
    if (!ReadRegularFile(Join(folder, name), bytes))
        return false;
    return WriteFileAtomically(Join(folder, std::string(name) + ".js"),
                               DataScriptText(name, bytes));
}

int RefreshDataScripts(const std::string& folder) {
    DIR* dir = ::opendir(folder.c_str());
    if (dir == nullptr)
        return 0;
    std::vector<std::string> names;
    // All names are collected and the directory closed before any script is written, so new .js
    // entries never join this listing.
    while (const dirent* entry = ::readdir(dir)) {
        if (IsDataFileName(entry->d_name))
            names.emplace_back(entry->d_name);
    }
    ::closedir(dir);

    int failed = 0;
    for (const std::string& name : names) {
        struct stat data {};
        // stat follows symbolic links. Non-regular entries are skipped and are not counted as
        // failures.
        if (::stat(Join(folder, name).c_str(), &data) != 0 || !S_ISREG(data.st_mode))
            continue;
        struct stat script {};
        const bool current = ::stat(Join(folder, name + ".js").c_str(), &script) == 0 &&
                             !Older(script.st_mtim, data.st_mtim);
        if (!current && !WriteDataScript(folder, name))
            ++failed;
    }
    return failed;
}

}  // namespace velk
