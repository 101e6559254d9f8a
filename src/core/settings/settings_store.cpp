#include "core/settings/settings_store.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <iterator>

namespace velk {

namespace {

std::string_view ResolveSection(std::string_view section) {
    return section.empty() ? kApplicationSection : section;
}

std::string CleanValue(std::string_view value) {
    std::string out(value.substr(0, kMaxSettingLength));
    for (char& c : out) {
        if (c == '\r' || c == '\n')
            c = ' ';
    }
    return out;
}

bool WriteAll(int fd, std::string_view bytes) {
    while (!bytes.empty()) {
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

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes) {
    std::error_code ec;
    std::filesystem::path target = path;
    // Keep a symbolic link a link: replace the file it points to.
    if (std::filesystem::is_symlink(path, ec)) {
        auto resolved = std::filesystem::canonical(path, ec);
        if (!ec)
            target = resolved;
    }
    std::string tmpl = target.string() + ".tmp-XXXXXX";
    const int fd = ::mkstemp(tmpl.data());
    if (fd < 0)
        return false;
    mode_t mode = 0644;
    struct stat st {};
    if (::stat(target.c_str(), &st) == 0)
        mode = st.st_mode & 07777;
    // The rename is what makes the replace all-or-nothing for a killed
    // process; no fsync, which would cost more than the whole page save.
    bool ok = ::fchmod(fd, mode) == 0 && WriteAll(fd, bytes);
    ok = (::close(fd) == 0) && ok;
    if (ok)
        ok = ::rename(tmpl.c_str(), target.c_str()) == 0;
    if (!ok) {
        ::unlink(tmpl.c_str());
        return false;
    }
    return true;
}

SettingsStore::SettingsStore(std::filesystem::path file) : file_(std::move(file)) {}

SettingsStore::~SettingsStore() {
    if (dirty_)
        Flush();
}

SettingsStore::FileIdentity SettingsStore::StatFile() const {
    FileIdentity id;
    struct stat st {};
    if (::stat(file_.c_str(), &st) != 0)
        return id;
    id.exists = true;
    id.device = st.st_dev;
    id.inode = st.st_ino;
    id.size = static_cast<std::uint64_t>(st.st_size);
    id.mtimeSec = st.st_mtim.tv_sec;
    id.mtimeNsec = st.st_mtim.tv_nsec;
    return id;
}

void SettingsStore::Refresh() const {
    if (batchDepth_ > 0 && cacheValid_)
        return;  // the batch's pending state is the truth
    const FileIdentity id = StatFile();
    if (cacheValid_ && id == cachedIdentity_)
        return;
    std::string bytes;
    if (id.exists) {
        std::ifstream in(file_, std::ios::binary);
        bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    cache_ = IniDocument::Parse(bytes);
    cachedIdentity_ = id;
    cacheValid_ = true;
}

std::string SettingsStore::ReadSetting(std::string_view section, std::string_view key) const {
    Refresh();
    auto value = cache_.Find(ResolveSection(section), key);
    if (!value)
        return {};
    if (value->size() > kMaxSettingLength)
        value->resize(kMaxSettingLength);
    return *value;
}

bool SettingsStore::SectionExists(std::string_view section) const {
    Refresh();
    return cache_.HasSection(ResolveSection(section));
}

bool SettingsStore::WriteSetting(std::string_view section, std::string_view key,
                                 std::string_view value) {
    Refresh();
    cache_.Set(CleanValue(ResolveSection(section)), CleanValue(key), CleanValue(value));
    dirty_ = true;
    if (batchDepth_ > 0)
        return true;
    return Flush();
}

bool SettingsStore::Flush() {
    dirty_ = false;
    if (!WriteFileAtomically(file_, cache_.Serialize())) {
        cacheValid_ = false;  // forget the unwritten change; the file is the truth
        return false;
    }
    cachedIdentity_ = StatFile();
    return true;
}

SettingsStore::Snapshot::Snapshot(const SettingsStore& store) : store_(&store) {
    if (store_->snapshotDepth_ == 0)
        store_->Refresh();
    ++store_->snapshotDepth_;
}

SettingsStore::Snapshot::~Snapshot() {
    --store_->snapshotDepth_;
}

SettingsStore::Batch::Batch(SettingsStore& store) : store_(&store) {
    if (store_->batchDepth_ == 0)
        store_->Refresh();
    ++store_->batchDepth_;
}

SettingsStore::Batch::~Batch() {
    Commit();
}

bool SettingsStore::Batch::Commit() {
    if (done_)
        return true;
    done_ = true;
    if (--store_->batchDepth_ > 0 || !store_->dirty_)
        return true;
    return store_->Flush();
}

}  // namespace velk
