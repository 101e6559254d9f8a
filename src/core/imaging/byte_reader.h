#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace velk {

// Reads bytes one at a time from a window over the data. For bytes in memory
// the window is all of them; a file reader refills it from the file, so a
// skip over a long segment costs nothing and only headers are ever read.
class ByteReader {
  public:
    explicit ByteReader(std::span<const std::uint8_t> bytes) : data_(bytes), window_(bytes) {}
    virtual ~ByteReader() = default;
    ByteReader(const ByteReader&) = delete;
    ByteReader& operator=(const ByteReader&) = delete;

    // The next byte, or -1 at the end of the data (a read error ends it too).
    int ReadByte() {
        if (pos_ < window_.size())
            return window_[pos_++];
        return ReadAfterWindow();
    }

    // Moves on count bytes without reading them; past the end, the next read
    // finds the end.
    void Skip(std::uint64_t count);

    // Goes back (or on) to offset from the start of the data.
    void Seek(std::uint64_t offset);

    std::uint64_t Offset() const { return windowStart_ + pos_; }

    // True once reading the underlying file failed.
    bool Failed() const { return failed_; }

  protected:
    ByteReader() = default;

    // The bytes from offset on, as many as are at hand; empty at the end.
    virtual std::span<const std::uint8_t> Fill(std::uint64_t offset);

    void SetFailed() { failed_ = true; }

  private:
    int ReadAfterWindow();

    std::span<const std::uint8_t> data_;
    std::span<const std::uint8_t> window_;
    std::size_t pos_ = 0;
    std::uint64_t windowStart_ = 0;
    bool failed_ = false;
};

// A reader over an open file of a known size, through a small buffer. It
// never reads past size, even when the file grows meanwhile.
class FileByteReader : public ByteReader {
  public:
    FileByteReader(int fd, std::uint64_t size, std::size_t bufferSize = 4096);

  protected:
    std::span<const std::uint8_t> Fill(std::uint64_t offset) override;

  private:
    int fd_;
    std::uint64_t size_;
    std::vector<std::uint8_t> buffer_;
};

}  // namespace velk
