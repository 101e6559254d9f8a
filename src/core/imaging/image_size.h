#pragma once

#include <cstdint>
#include <iosfwd>
#include <span>
#include <string>
#include <string_view>

#include "core/desktop/desktop.h"
#include "core/imaging/byte_reader.h"

// The kind and pixel size of GIF and JPEG pictures, read from their headers
// only: no pixel data is decoded.
namespace velk {

inline constexpr std::string_view kGifExtension = ".gif";
inline constexpr std::string_view kJpegExtension = ".jpg";
inline constexpr std::string_view kImageReadErrorMessage = "Error reading image file size";
inline constexpr std::string_view kWrongImageFormatMessage = "Error ! Wrong image file format";

enum class ImageSizeStatus {
    Ok,
    WrongFormat,  // neither a GIF nor a JPEG whose size could be read
    Unreadable,   // the file could not be opened or read
};

struct ImageSizeResult {
    ImageSizeStatus status = ImageSizeStatus::WrongFormat;
    std::string_view extension;  // ".gif" or ".jpg" when Ok, else empty
    int width = 0;
    int height = 0;
};

// The GIF header test, then the JPEG marker scan from the start of the data.
// The scan's warnings and reasons go to diagnostics.
ImageSizeResult SizeImage(ByteReader& reader, std::ostream& diagnostics);
ImageSizeResult SizeImageBytes(std::span<const std::uint8_t> bytes, std::ostream& diagnostics);

// The JPEG marker scan from the reader's position: true with the size of the
// first start-of-frame segment; false (the reason on diagnostics) otherwise.
bool ScanJpegSize(ByteReader& reader, std::ostream& diagnostics, int& width, int& height);

// What the picture editors call. Sets extension to ".gif" or ".jpg" and, on
// success only, width and height. On failure the user has been told why
// ("Error reading image file size" or "Error ! Wrong image file format").
bool ReadImageSize(Desktop& desktop, const std::string& path, std::string& extension, int& width,
                   int& height);

}  // namespace velk

// The JPEG scanner as the executable exports it: 0 on success (width and
// height written), 1 on failure (left untouched). Its diagnostics go to
// standard error.
extern "C" int GetJPEGSize(const char* path, int* width, int* height);
