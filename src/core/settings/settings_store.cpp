/*
 * Implements the settings file store. Every read goes through Refresh, which reparses the file
 * only when the cache is invalid or the file's identity changed, and not at all while a Batch or
 * Snapshot is open and the cache is valid. A write updates the parsed cache at once and queues the
 * change in pending_. Outside a Batch the queue is flushed at once; inside one, the outermost
 * Batch flushes it. Flush rereads the file under the lock, replays only the queued changes,
 * replaces the file and adopts the written document as the cache.
 */
#include "core/settings/settings_store.h"

#include "core/files/file_lock.h"

namespace velk {

namespace {

// An empty section name means the Application section, for reads, writes and section checks alike.
std::string_view ResolveSection(std::string_view section) {
    return section.empty() ? kApplicationSection : section;
}

}  // namespace

std::filesystem::path SettingsLockPath(const std::filesystem::path& settingsFile) {
    // Appends to the whole file name rather than swapping the extension: "settings.ini" gives
    // "settings.ini.lock".
    std::filesystem::path lock = settingsFile;
    lock += ".lock";
    return lock;
}

std::string CleanSettingText(std::string_view value) {
    // Cuts first, then blanks each CR and LF, so "a\r\nb" becomes "a  b" with two blanks and the
    // length never grows.
    std::string out(value.substr(0, kMaxSettingLength));
    for (char& c : out) {
        if (c == '\r' || c == '\n')
            c = ' ';
    }
    return out;
}

SettingsStore::SettingsStore(std::filesystem::path file) : file_(std::move(file)) {}

SettingsStore::~SettingsStore() {
    // Writes still queued by a batch that never committed reach the file here; the result is not
    // reported.
    if (!pending_.empty())
        Flush();
}

void SettingsStore::Refresh() const {
    // A batch's pending state is the truth; a snapshot holds its version.
    if ((batchDepth_ > 0 || snapshotDepth_ > 0) && cacheValid_)
        return;
    // Otherwise the cached parse is reused only while the file at the path keeps the identity it
    // had when it was parsed.
    if (cacheValid_ && IdentityOf(file_) == cachedIdentity_)
        return;
    FileContents contents = ReadRegularFile(file_);
    // A missing, irregular or unreadable file parses as an empty document, so every read of it
    // gives the empty text.
    cache_ = IniDocument::Parse(contents.status == ReadStatus::Read ? contents.bytes : "");
    // Without a read, the identity of whatever is at the path is kept, so the same absent or odd
    // file is not looked at again until it changes.
    cachedIdentity_ = contents.status == ReadStatus::Read ? contents.identity : IdentityOf(file_);
    cacheValid_ = true;
}

std::string SettingsStore::ReadSetting(std::string_view section, std::string_view key) const {
    Refresh();
    auto value = cache_.Find(ResolveSection(section), key);
    if (!value)
        return {};
    // A longer value already in the file is cut on read as well, so no reader sees more than
    // kMaxSettingLength characters.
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
    section = ResolveSection(section);
    // Refused names return before Refresh, so neither the cache nor pending_ is touched.
    if (!SettingNameError(section, key).empty())
        return false;
    // Refreshing first means Set lands on the latest file contents, and later reads see the new
    // value at once.
    Refresh();
    PendingWrite write{std::string(section), std::string(key),
                       std::string(value.substr(0, kMaxSettingLength))};
    cache_.Set(write.section, write.key, write.value);
    pending_.push_back(std::move(write));
    if (batchDepth_ > 0)
        return true;
    return Flush();
}

bool SettingsStore::Flush() {
    // The queue is taken before writing, so after a failure its changes are dropped, not retried
    // by a later flush.
    std::vector<PendingWrite> writes = std::move(pending_);
    pending_.clear();
    // Read again under the lock and apply only our own changes, so what other
    // processes wrote since our last read stays.
    const FileLock lock(SettingsLockPath(file_), FileLock::Mode::Exclusive,
                        FileLock::Target::LockFile);
    // When the lock is not held or the file cannot be read, nothing is written and the call fails.
    bool ok = lock.Held();
    FileContents contents;
    if (ok) {
        contents = ReadRegularFile(file_);
        ok = contents.status != ReadStatus::Unreadable;
    }
    if (ok) {
        IniDocument doc = IniDocument::Parse(contents.bytes);
        for (const PendingWrite& write : writes)
            doc.Set(write.section, write.key, write.value);
        // The queued changes are replayed in order on the freshly read document, so a key written
        // twice ends with its last value.
        ok = WriteFileAtomically(file_, doc.Serialize(), StaleTemporaries::Remove);
        if (ok) {
            cache_ = std::move(doc);
            cachedIdentity_ = IdentityOf(file_);  // still under the lock: our version
            cacheValid_ = true;
            return true;
        }
    }
    cacheValid_ = false;  // forget the unwritten change; the file is the truth
    return false;
}

SettingsStore::Snapshot::Snapshot(const SettingsStore& store) : store_(&store) {
    // Only the outermost snapshot refreshes; nested ones share its version because Refresh returns
    // early while snapshotDepth_ is above zero.
    if (store_->snapshotDepth_ == 0)
        store_->Refresh();
    ++store_->snapshotDepth_;
}

SettingsStore::Snapshot::~Snapshot() {
    --store_->snapshotDepth_;
}

SettingsStore::Batch::Batch(SettingsStore& store) : store_(&store) {
    // Only the outermost batch refreshes; after that, reads use the cache holding the batch's own
    // unflushed writes.
    if (store_->batchDepth_ == 0)
        store_->Refresh();
    ++store_->batchDepth_;
}

SettingsStore::Batch::~Batch() {
    // A batch not committed explicitly commits here, and the result is lost; call Commit to learn
    // whether the file was written.
    Commit();
}

bool SettingsStore::Batch::Commit() {
    // done_ makes an explicit Commit and the destructor count the batch down only once.
    if (done_)
        return true;
    done_ = true;
    // An inner batch returns true without writing; its changes wait in pending_ for the outermost
    // one. A batch with no writes replaces nothing.
    if (--store_->batchDepth_ > 0 || store_->pending_.empty())
        return true;
    return store_->Flush();
}

}  // namespace velk
