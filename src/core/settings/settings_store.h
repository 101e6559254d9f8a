#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/files/file_access.h"
#include "core/settings/ini_document.h"

namespace velk {

// Longest value text a setting holds (a 100-byte buffer with its terminator).
inline constexpr size_t kMaxSettingLength = 99;
inline constexpr std::string_view kApplicationSection = "Application";

// The settings file. The file is the only state: every read sees the file as
// it is now. A parsed copy is kept while the file's identity (device, inode,
// size, change times) is unchanged, so thousands of reads parse once.
//
// Only a regular file is read; anything else at the path (a folder, a FIFO, a
// device) or a failed read reads as no file, and is never written over.
// Every write is a read-change-replace under an advisory lock on the lock
// file beside the settings file: the file is read again under the lock, the
// change applied, and a new file renamed over the old, so writers in other
// processes lose nothing. A Batch groups the writes of one page save into one
// replace.
class SettingsStore {
  public:
    explicit SettingsStore(std::filesystem::path file);
    virtual ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Value of key in section (Application when section is empty), cut to
    // 99 characters; the empty text when file, section or key is missing.
    virtual std::string ReadSetting(std::string_view section, std::string_view key) const;

    // Stores value (cut to 99 characters, line breaks written as blanks) under
    // key in section (Application when empty). False when the names are
    // refused (SettingNameError tells why) or the file could not be written;
    // the file is then left as it was.
    virtual bool WriteSetting(std::string_view section, std::string_view key,
                              std::string_view value);

    // Holds the writes made while it lives and replaces the file once at its
    // end. Batches nest; the outermost one writes.
    class Batch {
      public:
        explicit Batch(SettingsStore& store);
        ~Batch();
        Batch(const Batch&) = delete;
        Batch& operator=(const Batch&) = delete;
        // Writes now; false when the file could not be written.
        bool Commit();

      private:
        SettingsStore* store_;
        bool done_ = false;
    };

    // One version of the file for many reads (building markup, publishing):
    // the file is looked at once when the outermost snapshot starts, and not
    // again while it lives.
    class Snapshot {
      public:
        explicit Snapshot(const SettingsStore& store);
        ~Snapshot();
        Snapshot(const Snapshot&) = delete;
        Snapshot& operator=(const Snapshot&) = delete;

      private:
        const SettingsStore* store_;
    };

    virtual bool SectionExists(std::string_view section) const;
    const std::filesystem::path& path() const { return file_; }

  private:
    struct PendingWrite {
        std::string section, key, value;
    };

    void Refresh() const;
    bool Flush();

    std::filesystem::path file_;
    mutable IniDocument cache_;
    mutable FileIdentity cachedIdentity_;
    mutable bool cacheValid_ = false;
    int batchDepth_ = 0;
    mutable int snapshotDepth_ = 0;
    std::vector<PendingWrite> pending_;  // written to cache_, not yet to the file
};

// The lock file that every writer of settingsFile holds: settingsFile's name
// with ".lock" added, beside it.
std::filesystem::path SettingsLockPath(const std::filesystem::path& settingsFile);

// A value as the store keeps it: cut to 99 characters, line breaks as blanks.
std::string CleanSettingText(std::string_view value);

}  // namespace velk
