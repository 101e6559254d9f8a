/*
 * Serves bytes from a window. In memory the window is the whole span, while FileByteReader refills
 * a fixed buffer with pread at the offset asked for, so skips and seeks only move an offset and
 * read nothing.
 */
#include "core/imaging/byte_reader.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace velk {

void ByteReader::Skip(std::uint64_t count) {
    if (count <= window_.size() - pos_) {
        pos_ += static_cast<std::size_t>(count);
        return;
    }
    const std::uint64_t offset = Offset();
    // A skip beyond the window becomes a seek that saturates instead of wrapping: at window start
    // 0 and position 10 in a 4096-byte window, Skip(5000) seeks to 5010.
    Seek(count > UINT64_MAX - offset ? UINT64_MAX : offset + count);
}

void ByteReader::Seek(std::uint64_t offset) {
    // The emptied window makes the next ReadByte call Fill at this offset.
    window_ = {};
    pos_ = 0;
    windowStart_ = offset;
}

std::span<const std::uint8_t> ByteReader::Fill(std::uint64_t offset) {
    if (offset >= data_.size())
        return {};
    return data_.subspan(static_cast<std::size_t>(offset));
}

int ByteReader::ReadAfterWindow() {
    const std::uint64_t next = windowStart_ + window_.size();
    window_ = Fill(next);
    windowStart_ = next;
    pos_ = 0;
    if (window_.empty())
        return -1;
    return window_[pos_++];
}

// A buffer of at least one byte means each Fill before the end can return bytes.
FileByteReader::FileByteReader(int fd, std::uint64_t size, std::size_t bufferSize)
    : fd_(fd), size_(size), buffer_(std::max<std::size_t>(bufferSize, 1)) {}

std::span<const std::uint8_t> FileByteReader::Fill(std::uint64_t offset) {
    if (Failed() || offset >= size_)
        return {};
    const std::size_t want =
        static_cast<std::size_t>(std::min<std::uint64_t>(buffer_.size(), size_ - offset));
    for (;;) {
        // pread reads at offset without moving a shared file position. A short count just gives a
        // shorter window, and 0 (a file that shrank) ends the data.
        const ssize_t got = ::pread(fd_, buffer_.data(), want, static_cast<off_t>(offset));
        if (got < 0 && errno == EINTR)
            continue;
        if (got < 0) {
            SetFailed();
            return {};
        }
        return {buffer_.data(), static_cast<std::size_t>(got)};
    }
}

}  // namespace velk
