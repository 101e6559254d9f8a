/*
 * Takes a flock on an opened file or folder, polling without blocking until a ten-second deadline.
 * The descriptor stays open for the object's life, since closing it drops the lock.
 */
#include "core/files/file_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace velk {

namespace {

bool Acquire(int fd, FileLock::Mode mode) {
    const int operation = mode == FileLock::Mode::Exclusive ? LOCK_EX : LOCK_SH;
    const auto deadline =
        std::chrono::steady_clock::now() + std::chrono::milliseconds(kLockWaitMilliseconds);
    auto pause = std::chrono::microseconds(50);
    for (;;) {
        if (::flock(fd, operation | LOCK_NB) == 0)
            return true;
        if (errno != EWOULDBLOCK && errno != EINTR)
            return false;
        if (std::chrono::steady_clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(pause);
        // The pauses double from 50 µs to a 2 ms cap: 50, 100, 200 and on to 1600, then 2000 until
        // the deadline.
        pause = std::min(pause * 2, std::chrono::microseconds(2000));
    }
}

}  // namespace

FileLock::FileLock(const std::filesystem::path& path, Mode mode, Target target) {
    // Non-blocking open: whatever sits at the path, opening it must not hang.
    constexpr int kFlags = O_CLOEXEC | O_NOCTTY | O_NONBLOCK;
    if (target == Target::LockFile)
        fd_ = ::open(path.c_str(), O_RDWR | O_CREAT | kFlags, 0644);
    // A read-only descriptor is enough for flock, and is the only way a folder can be opened.
    if (fd_ < 0)
        fd_ = ::open(path.c_str(), O_RDONLY | kFlags);  // a folder, or a lock file not ours
    if (fd_ >= 0)
        held_ = Acquire(fd_, mode);
}

FileLock::~FileLock() {
    if (fd_ >= 0)
        ::close(fd_);  // releases the lock
}

bool FileLock::Change(Mode mode) {
    if (fd_ < 0)
        return false;
    // flock on a descriptor that already holds the lock converts it, but not atomically: the old
    // lock can be dropped before the new one is had, so another process may take the lock in
    // between.
    held_ = Acquire(fd_, mode);
    return held_;
}

}  // namespace velk
