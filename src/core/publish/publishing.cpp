#include "core/publish/publishing.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <optional>
#include <span>
#include <vector>

#include "core/catalog/applet_catalog.h"
#include "core/files/file_access.h"
#include "core/files/file_lock.h"
#include "core/markup/applet_markup.h"
#include "core/markup/data_script.h"
#include "core/text/numbers.h"

namespace velk {

namespace {

bool IsNone(std::string_view value) {
    return value == "NO";
}

std::string JoinPath(std::string_view dir, std::string_view name) {
    std::string path(dir);
    path += '/';
    path += name;
    return path;
}

// The directory part of the destination page path; a path without a
// separator is taken as the directory itself.
std::string_view DestinationDirectory(std::string_view destinationHtml) {
    const size_t slash = destinationHtml.rfind('/');
    return slash == std::string_view::npos ? destinationHtml : destinationHtml.substr(0, slash);
}

// Copies are written under this name plus six characters in the
// destination's folder, a name no published file has, then renamed.
constexpr std::string_view kTemporaryPrefix = ".velkcopy-";

std::string FolderOfPath(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? std::string("/") : path.substr(0, slash);
}

std::string TemporaryPathBeside(const std::string& path) {
    const size_t slash = path.rfind('/');
    return (slash == std::string::npos ? std::string() : path.substr(0, slash + 1)) +
           std::string(kTemporaryPrefix) + "XXXXXX";
}

void SyncFileSystemOf(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0)
        return;
    ::syncfs(fd);
    ::close(fd);
}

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

bool CopyWithReadWrite(int from, int to) {
    std::vector<char> buffer(1 << 16);
    for (;;) {
        const ssize_t got = ::read(from, buffer.data(), buffer.size());
        if (got < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        if (got == 0)
            return true;
        if (!WriteAll(to, buffer.data(), static_cast<size_t>(got)))
            return false;
    }
}

// The kernel copies file to file where it can; other file systems get the
// plain read and write loop.
bool CopyData(int from, int to) {
    for (bool first = true;; first = false) {
        const ssize_t copied = ::copy_file_range(from, nullptr, to, nullptr, 1 << 30, 0);
        if (copied > 0)
            continue;
        if (copied == 0)
            return true;
        if (errno == EINTR)
            continue;
        const bool unsupported =
            errno == EXDEV || errno == ENOSYS || errno == EINVAL || errno == EOPNOTSUPP;
        if (first && unsupported)
            return CopyWithReadWrite(from, to);
        return false;
    }
}

// Copies source to destination through a temporary file renamed over it;
// the caller holds the destination folder's lock.
bool CopyReplacingInLockedFolder(const std::string& source, const std::string& destination) {
    const int from = ::open(source.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (from < 0)
        return false;
    struct stat info {};
    if (::fstat(from, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(from);
        return false;
    }

    std::string temporary = TemporaryPathBeside(destination);
    const int to = ::mkostemp(temporary.data(), O_CLOEXEC);
    if (to < 0) {
        ::close(from);
        return false;
    }

    bool ok = CopyData(from, to);
    ok = ok && ::fchmod(to, info.st_mode & 0777) == 0;
    ok = ::close(to) == 0 && ok;
    ::close(from);
    ok = ok && ::rename(temporary.c_str(), destination.c_str()) == 0;
    if (!ok)
        ::unlink(temporary.c_str());
    return ok;
}

// A file name the settings may give: a bare name inside the applet folder.
bool IsBareFileName(std::string_view name) {
    return name.find('/') == std::string_view::npos && name.find('\0') == std::string_view::npos &&
           name != "." && name != "..";
}

// CopyOneFile without taking the folder's lock, which the publisher holds.
bool CopyOneFileInLockedFolder(std::string_view sourceDir, std::string_view destinationDir,
                               std::string_view name) {
    // Settings name files inside the applet folder; anything else would pull
    // files from elsewhere on the disk into a web folder.
    if (!IsBareFileName(name))
        return false;
    const std::string source = JoinPath(sourceDir, name);
    const std::string destination = JoinPath(destinationDir, name);
    if (source == destination)
        return true;
    return CopyReplacingInLockedFolder(source, destination);
}

// Runs one applet's copy table; false at the first failed copy.
class AppletCopier {
  public:
    AppletCopier(const SettingsStore& settings, std::string_view key, std::string sourceDir,
                 std::string destinationDir)
        : settings_(settings),
          key_(key),
          sourceDir_(std::move(sourceDir)),
          destinationDir_(std::move(destinationDir)) {}

    // A data file travels with its data script, written from the copy, so
    // the published page runs its effect when opened from disk too.
    bool Copy(std::string_view name) const {
        if (!CopyOneFileInLockedFolder(sourceDir_, destinationDir_, name))
            return false;
        return sourceDir_ == destinationDir_ || !IsDataFileName(name) ||
               WriteDataScript(destinationDir_, name);
    }

    std::string Setting(std::string_view settingKey) const {
        return settings_.ReadSetting(key_, settingKey);
    }

    bool Run(const CopyItem& entry) const {
        switch (entry.kind) {
            case CopyKind::File:
                return Copy(entry.name);
            case CopyKind::Setting:
                return Copy(Setting(entry.name));
            case CopyKind::SettingUnlessNo: {
                const std::string value = Setting(entry.name);
                return IsNone(value) || Copy(value);
            }
            case CopyKind::SettingIfGiven: {
                const std::string value = Setting(entry.name);
                return value.empty() || IsNone(value) || Copy(value);
            }
            case CopyKind::SettingUnlessEmpty: {
                const std::string value = Setting(entry.name);
                return value.empty() || Copy(value);
            }
            case CopyKind::ImageList:
                return CopyImageList(entry.name);
            case CopyKind::FrameSequence:
                return CopyFrames();
        }
        return false;
    }

  private:
    bool CopyImageList(std::string_view prefix) const {
        for (long n = 1;; ++n) {
            const std::string value = Setting(std::string(prefix) + std::to_string(n));
            if (value.empty() || IsNone(value))
                return true;
            if (!Copy(value))
                return false;
        }
    }

    bool CopyFrames() const {
        const long count = ParseLeadingInt(Setting("NumImages"));
        const std::string prefix = Setting("ImgsValue");
        const std::string suffix = Setting("FormatValue");
        // Into the applet's own folder every frame is skipped, or every frame
        // refused for the same prefix or suffix: the first frame decides, and
        // a huge frame count cannot keep the loop busy.
        const long last = sourceDir_ == destinationDir_ ? std::min(count, 1L) : count;
        for (long n = 1; n <= last; ++n) {
            if (!Copy(prefix + std::to_string(n) + suffix))
                return false;
        }
        return true;
    }

    const SettingsStore& settings_;
    std::string key_;
    std::string sourceDir_;
    std::string destinationDir_;
};

}  // namespace

bool CopyFileReplacing(const std::string& source, const std::string& destination) {
    // Shared: a publish clearing old temporaries from this folder waits.
    const FileLock lock(FolderOfPath(destination), FileLock::Mode::Shared);
    return CopyReplacingInLockedFolder(source, destination);
}

bool CopyOneFile(std::string_view sourceDir, std::string_view destinationDir,
                 std::string_view name) {
    if (!IsBareFileName(name))
        return false;
    const FileLock lock(std::string(destinationDir), FileLock::Mode::Shared);
    return CopyOneFileInLockedFolder(sourceDir, destinationDir, name);
}

bool CopyAppletFiles(const SettingsStore& settings, Desktop& desktop, std::string_view installDir,
                     std::string_view appletKey, std::string_view destinationHtml) {
    std::string sourceDir = AppletFolder(installDir, appletKey);
    std::string destinationDir(DestinationDirectory(destinationHtml));
    // Every file named from one version of the settings.
    const SettingsStore::Snapshot snapshot(settings);
    const AppletCopier copier(settings, appletKey, sourceDir, destinationDir);

    // Alone in the folder for a moment: copies that a killed publish left
    // half-done would otherwise be uploaded with the site. Then shared, so
    // copies into the folder from elsewhere go on.
    FileLock folderLock(destinationDir, FileLock::Mode::Exclusive);
    if (folderLock.Held()) {
        RemoveStaleTemporaries(destinationDir, kTemporaryPrefix);
        RemoveStaleReplacements(destinationDir, ".js");  // data scripts
    }
    folderLock.Change(FileLock::Mode::Shared);

    auto copied = [&] {
        if (!CopyReplacingInLockedFolder(JoinPath(sourceDir, kPreviewPageName),
                                         std::string(destinationHtml))) {
            return false;
        }
        const AppletInfo* applet = FindApplet(appletKey);
        for (const CopyItem& entry : applet ? applet->files : std::span<const CopyItem>()) {
            if (!copier.Run(entry))
                return false;
        }
        if ((!applet || applet->pixelBase) && !copier.Copy("fxvelk.class"))
            return false;
        if (!copier.Copy("fxshared.class"))
            return false;
        const std::string overImage = copier.Setting("OverImage");
        if (!overImage.empty() && !IsNone(overImage) && !copier.Copy(overImage))
            return false;
        const std::string scrollText = ScrollTextFileName(appletKey);
        if (!scrollText.empty() && !copier.Copy(scrollText))
            return false;
        // The script runtime, where the page's no-Java fragment loads it.
        return BuildAppletMarkup(settings, appletKey).find(kScriptRuntimeName) ==
                   std::string::npos ||
               copier.Copy(kScriptRuntimeName);
    }();

    if (!copied) {
        desktop.ShowMessage(kCopyErrorMessage, MessageIcon::Stop, MessageButtons::Ok);
        return false;
    }
    // Once for the whole site rather than once per file: the renames already
    // keep a half-written file from ever carrying a published name.
    SyncFileSystemOf(destinationDir);
    return true;
}

SaveAllResult SaveAllFiles(const SettingsStore& settings, Desktop& desktop,
                           std::string_view installDir, std::string_view appletKey) {
    FileDialogRequest request;
    request.filters = {{"HTML Document (*.html)", "*.html"}};
    request.defaultExtension = "html";
    request.mustExist = false;
    request.confirmOverwrite = true;
    const std::optional<std::string> destination = desktop.ChooseSaveFile(request);
    if (!destination)
        return SaveAllResult::Cancelled;
    return CopyAppletFiles(settings, desktop, installDir, appletKey, *destination)
               ? SaveAllResult::Copied
               : SaveAllResult::Failed;
}

void CopyHtmlToClipboard(Desktop& desktop, std::string_view htmlCode) {
    // A clipboard that cannot be had is not reported.
    desktop.SetClipboardText(htmlCode);
}

}  // namespace velk
