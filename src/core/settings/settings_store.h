#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "core/settings/ini_document.h"

namespace velk {

// Longest value text a setting holds (a 100-byte buffer with its terminator).
inline constexpr size_t kMaxSettingLength = 99;
inline constexpr std::string_view kApplicationSection = "Application";

// The settings file. The file is the only state: every read sees the file as
// it is now. A parsed copy is kept while the file's identity (device, inode,
// size, modification time) is unchanged, so thousands of reads parse once.
// Every write replaces the file atomically (new file renamed over the old);
// a Batch groups the writes of one page save into one replace.
class SettingsStore {
  public:
    explicit SettingsStore(std::filesystem::path file);
    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    // Value of key in section (Application when section is empty), cut to
    // 99 characters; the empty text when file, section or key is missing.
    std::string ReadSetting(std::string_view section, std::string_view key) const;

    // Stores value (cut to 99 characters, line breaks written as blanks) under
    // key in section (Application when empty). False when the file could not
    // be written; the old file is then left as it was.
    bool WriteSetting(std::string_view section, std::string_view key, std::string_view value);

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

    // Pins what the store read: while it lives, reads do not look at the file
    // again. For one consistent view over many reads (building markup).
    class Snapshot {
      public:
        explicit Snapshot(const SettingsStore& store);
        ~Snapshot();
        Snapshot(const Snapshot&) = delete;
        Snapshot& operator=(const Snapshot&) = delete;

      private:
        const SettingsStore* store_;
    };

    bool SectionExists(std::string_view section) const;
    const std::filesystem::path& path() const { return file_; }

  private:
    struct FileIdentity {
        bool exists = false;
        std::uint64_t device = 0, inode = 0, size = 0;
        std::int64_t mtimeSec = 0, mtimeNsec = 0;
        bool operator==(const FileIdentity&) const = default;
    };

    FileIdentity StatFile() const;
    void Refresh() const;
    bool Flush();

    std::filesystem::path file_;
    mutable IniDocument cache_;
    mutable FileIdentity cachedIdentity_;
    mutable bool cacheValid_ = false;
    int batchDepth_ = 0;
    mutable int snapshotDepth_ = 0;
    bool dirty_ = false;
};

// Replaces path's contents atomically: writes a temporary file beside it and
// renames it over path. False on any failure, with
// path untouched.
bool WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

}  // namespace velk
