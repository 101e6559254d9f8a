/*
 * Tells a picture's kind and pixel size from its header. Six bytes decide whether the data is a
 * GIF, whose size sits in the screen descriptor; anything else is scanned as JPEG, marker by
 * marker, until a start-of-frame. SizeImage works on any ByteReader. ReadImageSize opens a regular
 * file without blocking, sizes it and tells the user what went wrong, and GetJPEGSize gives the
 * JPEG scan to C callers.
 */
#include "core/imaging/image_size.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <iostream>
#include <optional>

namespace velk {

namespace {

// ByteReader's end-of-data value, which never equals a byte, since bytes come as 0..255.
constexpr int kEnd = -1;

// Marker codes 0xC0..0xCF that are no start-of-frame: DHT, JPG and DAC.
bool IsStartOfFrame(int code) {
    return code >= 0xC0 && code <= 0xCF && code != 0xC4 && code != 0xC8 && code != 0xCC;
}

// A big-endian 16-bit number, or kEnd.
int ReadWord(ByteReader& reader) {
    const int high = reader.ReadByte();
    if (high == kEnd)
        return kEnd;
    const int low = reader.ReadByte();
    if (low == kEnd)
        return kEnd;
    // Big-endian: the bytes 0x01 0x2C give 300.
    return high * 256 + low;
}

// The code of the next marker, skipping bytes before it (with one warning)
// and 0xFF fill bytes; kEnd at the end of the data.
int NextMarker(ByteReader& reader, std::ostream& diagnostics) {
    long skipped = 0;
    int byte = reader.ReadByte();
    while (byte != 0xFF) {
        if (byte == kEnd)
            return kEnd;
        ++skipped;
        byte = reader.ReadByte();
    }
    // Any run of 0xFF before the code is fill, so FF FF D9 gives 0xD9.
    do {
        byte = reader.ReadByte();
    } while (byte == 0xFF);
    if (byte == kEnd)
        return kEnd;
    // The skipped count only decides whether the one warning is written for the run.
    if (skipped != 0)
        diagnostics << "Warning: garbage data found in JPEG file\n";
    return byte;
}

// An open regular file; anything else (a folder, a pipe, a device) cannot be
// sized and must not block or stream forever.
class ImageFile {
  public:
    explicit ImageFile(const char* path) {
        fd_ = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK);
        if (fd_ < 0)
            return;
        struct stat info {};
        if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
            ::close(fd_);
            fd_ = -1;
            return;
        }
        // The size is taken once here, and FileByteReader never reads beyond it.
        size_ = static_cast<std::uint64_t>(info.st_size);
    }
    ~ImageFile() {
        if (fd_ >= 0)
            ::close(fd_);
    }
    ImageFile(const ImageFile&) = delete;
    ImageFile& operator=(const ImageFile&) = delete;

    bool IsOpen() const { return fd_ >= 0; }
    int fd() const { return fd_; }
    std::uint64_t size() const { return size_; }

  private:
    int fd_ = -1;
    std::uint64_t size_ = 0;
};

}  // namespace

bool ScanJpegSize(ByteReader& reader, std::ostream& diagnostics, int& width, int& height) {
    const int first = reader.ReadByte();
    const int second = reader.ReadByte();
    // Every JPEG starts with the SOI marker FF D8.
    if (first != 0xFF || second != 0xD8) {
        diagnostics << "Not a JPEG file\n"
                    << "Expected SOI marker first\n";
        return false;
    }
    for (;;) {
        const int code = NextMarker(reader, diagnostics);
        if (code == kEnd)
            break;
        if (IsStartOfFrame(code)) {
            const int length = ReadWord(reader);
            const int precision = reader.ReadByte();
            // A frame header holds its length, the sample precision, then the height before the
            // width. Once one read hits the end the later ones are skipped, and the scan ends with
            // "Premature EOF".
            const int frameHeight = length == kEnd || precision == kEnd ? kEnd : ReadWord(reader);
            const int frameWidth = frameHeight == kEnd ? kEnd : ReadWord(reader);
            if (frameWidth == kEnd)
                break;
            width = frameWidth;
            height = frameHeight;
            return true;
        }
        const int length = ReadWord(reader);
        if (length == kEnd)
            break;
        // A length counts its own two bytes, so an APP0 segment of length 16 skips 14 bytes.
        // Lengths 0 and 1 are reported and the scan goes on without a skip.
        if (length < 2) {
            diagnostics << "Erroneous JPEG marker length\n";
            continue;
        }
        reader.Skip(static_cast<std::uint64_t>(length - 2));
    }
    diagnostics << "Premature EOF in JPEG file\n";
    return false;
}

ImageSizeResult SizeImage(ByteReader& reader, std::ostream& diagnostics) {
    ImageSizeResult result;
    std::array<int, 13> header{};
    size_t got = 0;
    // Stops early at the end of the data, so got counts only the bytes actually read.
    while (got < 6 && (header[got] = reader.ReadByte()) != kEnd)
        ++got;
    // A read error also ends the data; the check here tells it apart from a short file.
    if (reader.Failed()) {
        result.status = ImageSizeStatus::Unreadable;
        return result;
    }
    const auto is = [&](size_t at, std::string_view text) {
        for (size_t i = 0; i < text.size(); ++i) {
            // kEnd never equals a character value, so a missing byte fails the match.
            if (header[at + i] != static_cast<unsigned char>(text[i]))
                return false;
        }
        return true;
    };
    if (got == 6 && is(0, "GIF") && (is(3, "87a") || is(3, "89a"))) {
        // Bytes 6 to 12 are the logical screen descriptor, with width and height little-endian at
        // bytes 6 to 9: 0x40 0x01 0xF0 0x00 gives 320 x 240.
        while (got < 13 && (header[got] = reader.ReadByte()) != kEnd)
            ++got;
        if (reader.Failed()) {
            result.status = ImageSizeStatus::Unreadable;
        } else if (got == 13) {
            // A GIF cut short in its screen descriptor has no size to tell.
            result = {ImageSizeStatus::Ok, kGifExtension, header[6] + 256 * header[7],
                      header[8] + 256 * header[9]};
        }
        return result;
    }

    // Back to the start, so the JPEG scan sees the SOI bytes again.
    reader.Seek(0);
    int width = 0;
    int height = 0;
    if (ScanJpegSize(reader, diagnostics, width, height)) {
        result = {ImageSizeStatus::Ok, kJpegExtension, width, height};
    }
    return result;
}

ImageSizeResult SizeImageBytes(std::span<const std::uint8_t> bytes, std::ostream& diagnostics) {
    ByteReader reader(bytes);
    return SizeImage(reader, diagnostics);
}

bool ReadImageSize(Desktop& desktop, const std::string& path, std::string& extension, int& width,
                   int& height) {
    // Cleared first, so on any failure the caller sees an empty kind.
    extension.clear();
    const ImageFile file(path.c_str());
    ImageSizeResult result;
    if (!file.IsOpen()) {
        result.status = ImageSizeStatus::Unreadable;
    } else {
        FileByteReader reader(file.fd(), file.size());
        // The JPEG scan's diagnostics go to standard error; the user sees only the messages below.
        result = SizeImage(reader, std::cerr);
    }
    switch (result.status) {
        case ImageSizeStatus::Ok:
            extension = std::string(result.extension);
            width = result.width;
            height = result.height;
            return true;
        case ImageSizeStatus::Unreadable:
            desktop.ShowMessage(kImageReadErrorMessage, MessageIcon::Exclamation,
                                MessageButtons::Ok);
            return false;
        case ImageSizeStatus::WrongFormat:
            // WrongFormat leaves the switch and gets the wrong-format message below.
            break;
    }
    desktop.ShowMessage(kWrongImageFormatMessage, MessageIcon::Exclamation, MessageButtons::Ok);
    return false;
}

}  // namespace velk

// A C entry point returning 0 with the size stored through the non-null pointers, or 1 when the
// file cannot be opened or the JPEG scan finds no size. GIFs are not recognized here, and a null
// path becomes "", which fails to open.
extern "C" int GetJPEGSize(const char* path, int* width, int* height) {
    const velk::ImageFile file(path ? path : "");
    if (!file.IsOpen()) {
        std::cerr << "can't open " << (path ? path : "(null)") << '\n';
        return 1;
    }
    velk::FileByteReader reader(file.fd(), file.size());
    int w = 0;
    int h = 0;
    if (!velk::ScanJpegSize(reader, std::cerr, w, h))
        return 1;
    if (width)
        *width = w;
    if (height)
        *height = h;
    return 0;
}
