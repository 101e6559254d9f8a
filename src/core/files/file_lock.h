#pragma once

#include <filesystem>

namespace velk {

// An advisory lock (flock) on a file or folder, held while the object lives.
// Processes that take it around their read-change-replace of one file never
// interleave. The wait is bounded, so a stopped process cannot hang another
// for ever: Held() then says false.
class FileLock {
  public:
    enum class Mode { Shared, Exclusive };
    // A lock file is made when missing; anything else (a folder) must exist.
    enum class Target { LockFile, Existing };

    FileLock(const std::filesystem::path& path, Mode mode, Target target = Target::Existing);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool Held() const { return held_; }
    // Turns an exclusive lock into a shared one (or back); false when the
    // lock could not be had within the wait.
    bool Change(Mode mode);

  private:
    int fd_ = -1;
    bool held_ = false;
};

// Longest wait for a lock before giving up.
inline constexpr int kLockWaitMilliseconds = 10'000;

}  // namespace velk
