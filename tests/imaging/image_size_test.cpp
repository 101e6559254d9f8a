/*
 * Tests that GIF and JPEG bytes are sized the same way by three routes. Each case in the table is
 * built from the byte helpers below. It is sized from memory with SizeImageBytes, from a file
 * through a FileByteReader at several window sizes, and through ReadImageSize, which fills
 * out-parameters, reports to a ScriptedDesktop and writes to standard error, captured by
 * CaptureCerr. All three routes must agree on status, extension, size and diagnostic text. Further
 * tests pin which codes from 0xC0 to 0xCF end the marker scan, the message for unreadable paths,
 * and GetJPEGSize's 0-or-1 return.
 */
#include "core/imaging/image_size.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <initializer_list>
#include <iostream>
#include <sstream>
#include <string>

#include <gtest/gtest.h>

#include "support/scripted_desktop.h"
#include "support/temp_dir.h"

namespace velk {
namespace {

using test::ScriptedDesktop;
using test::TempDir;

// Each int is cast to one char, so byte values up to 0xFF fit: {0xFF, 0xD8} gives a two-byte
// string.
std::string Bytes(std::initializer_list<int> values) {
    std::string out;
    for (int v : values)
        out += static_cast<char>(v);
    return out;
}

// Big-endian, high byte first, low 16 bits only: 640 is 0x0280 and becomes {0x02, 0x80}.
std::string Word(int value) {
    return Bytes({(value >> 8) & 0xFF, value & 0xFF});
}

const std::string kSoi = Bytes({0xFF, 0xD8});

// A marker with its length and payload.
std::string Segment(int code, const std::string& payload) {
    // The length word counts itself and the payload but not the two marker bytes: a 14-byte
    // payload gets Word(16).
    return Bytes({0xFF, code}) + Word(static_cast<int>(payload.size()) + 2) + payload;
}

// A frame header: precision, height, width, then one component.
std::string Frame(int code, int height, int width) {
    // The payload is 1 + 2 + 2 + 4 = 9 bytes, so the length word is 11 and the segment 13 bytes;
    // CutInsideFrame keeps 8 of them and so ends inside the width.
    return Segment(code, Bytes({8}) + Word(height) + Word(width) + Bytes({1, 1, 0x11, 0}));
}

// The explicit length 14 is needed because the literal holds NUL bytes that would otherwise end
// the string after JFIF; the segment is 18 bytes and CutBeforeFrame keeps 9.
const std::string kApp0 = Segment(0xE0, std::string("JFIF\0\1\1\0\0\1\0\1\0\0", 14));

// A view, not a copy: it is valid only while the string it views lives.
std::span<const std::uint8_t> AsSpan(const std::string& bytes) {
    return {reinterpret_cast<const std::uint8_t*>(bytes.data()), bytes.size()};
}

// Collects what goes to standard error while it lives.
class CaptureCerr {
  public:
    // text_ is declared before old_, so it is built first; the initializer hands text_'s buffer to
    // std::cerr and keeps the old one for the destructor to restore.
    CaptureCerr() : old_(std::cerr.rdbuf(text_.rdbuf())) {}
    ~CaptureCerr() { std::cerr.rdbuf(old_); }
    // The text accumulates for the capture's whole life, so GetJpegSize's later checks include
    // earlier output.
    std::string str() const { return text_.str(); }

  private:
    std::ostringstream text_;
    std::streambuf* old_;
};

// One table row; width and height are compared only for Ok rows, and diagnostics is the exact text
// expected on the stream and on standard error, empty when nothing is written.
struct Case {
    const char* name;
    std::string bytes;
    ImageSizeStatus status;
    std::string_view extension;
    int width;
    int height;
    std::string diagnostics;
};

// Test lists show the case's name, not its bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

// Input without a GIF signature gets this two-line text, while GIF-signed input that is cut short
// (GifHeaderOnly, GifDescriptorCut) fails with no text at all.
const std::string kNotJpeg = "Not a JPEG file\nExpected SOI marker first\n";
const std::string kPrematureEof = "Premature EOF in JPEG file\n";
const std::string kGarbage = "Warning: garbage data found in JPEG file\n";
const std::string kBadLength = "Erroneous JPEG marker length\n";
constexpr auto kOk = ImageSizeStatus::Ok;
constexpr auto kWrong = ImageSizeStatus::WrongFormat;

class ImageBytes : public testing::TestWithParam<Case> {};

// Every case is read from memory, from a file through windows of several
// sizes (so segment skips cross and leave the window), and by ReadImageSize.
TEST_P(ImageBytes, SizesTheSameFromMemoryAndFromFile) {
    const Case& c = GetParam();

    std::ostringstream diagnostics;
    const ImageSizeResult memory = SizeImageBytes(AsSpan(c.bytes), diagnostics);
    EXPECT_EQ(memory.status, c.status);
    EXPECT_EQ(memory.extension, c.extension);
    if (c.status == kOk) {
        EXPECT_EQ(memory.width, c.width);
        EXPECT_EQ(memory.height, c.height);
    }
    EXPECT_EQ(diagnostics.str(), c.diagnostics);

    TempDir dir;
    const auto path = dir / "picture";
    test::WriteFile(path, c.bytes);
    // With 1, 2, 3 and 7 bytes every segment needs refills; 4096 holds each case whole except
    // LongSegmentBeforeFrame, whose 60000-byte payload must be skipped past the window.
    for (size_t window : {1, 2, 3, 7, 4096}) {
        SCOPED_TRACE("window " + std::to_string(window));
        const int fd = ::open(path.c_str(), O_RDONLY);
        ASSERT_GE(fd, 0);
        // The reader gets the descriptor and the byte count; the descriptor is closed only after
        // SizeImage returns, and the reader is not used after that.
        FileByteReader reader(fd, c.bytes.size(), window);
        std::ostringstream fileDiagnostics;
        const ImageSizeResult file = SizeImage(reader, fileDiagnostics);
        ::close(fd);
        EXPECT_EQ(file.status, memory.status);
        EXPECT_EQ(file.extension, memory.extension);
        // Size is compared to the memory result even on failure, so both routes must leave the
        // same width and height when they refuse.
        EXPECT_EQ(file.width, memory.width);
        EXPECT_EQ(file.height, memory.height);
        EXPECT_EQ(fileDiagnostics.str(), c.diagnostics);
    }

    ScriptedDesktop desktop;
    // These values show what ReadImageSize writes: the extension is always replaced (with "" on
    // failure), while width and height stay -7 and -9 unless sizing succeeds.
    std::string extension = "old";
    int width = -7;
    int height = -9;
    bool ok = false;
    std::string cerrText;
    {
        CaptureCerr capture;
        ok = ReadImageSize(desktop, path.string(), extension, width, height);
        cerrText = capture.str();
    }
    EXPECT_EQ(ok, c.status == kOk);
    EXPECT_EQ(extension, c.extension);
    EXPECT_EQ(cerrText, c.diagnostics);
    if (ok) {
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
        EXPECT_TRUE(desktop.messages.empty());
    } else {
        EXPECT_EQ(width, -7);
        EXPECT_EQ(height, -9);
        ASSERT_EQ(desktop.messages.size(), 1u);
        EXPECT_EQ(desktop.messages[0].text, kWrongImageFormatMessage);
        EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Exclamation);
    }
}

// GifDescriptorCut keeps six of these seven bytes and must fail, so all seven are needed for a GIF
// to size.
const std::string kGifDescriptor = Bytes({0x40, 0x01, 0xC8, 0x00, 0xF7, 0x00, 0x00});

// clang-format off
const Case kCases[] = {
    {"Gif89a", "GIF89a" + kGifDescriptor, kOk, ".gif", 320, 200, ""},
    {"Gif87aLargest", "GIF87a" + Bytes({0xFF, 0xFF, 0x01, 0x00, 0, 0, 0}) + "pixels", kOk, ".gif", 65535, 1, ""},
    {"LowerCaseSignature", "gif89a" + kGifDescriptor, kWrong, "", 0, 0, kNotJpeg},
    {"UnknownGifVersion", "GIF90a" + kGifDescriptor, kWrong, "", 0, 0, kNotJpeg},
    {"FiveBytes", "GIF89", kWrong, "", 0, 0, kNotJpeg},
    {"GifHeaderOnly", "GIF89a", kWrong, "", 0, 0, ""},
    {"GifDescriptorCut", "GIF89a" + kGifDescriptor.substr(0, 6), kWrong, "", 0, 0, ""},
    {"Empty", "", kWrong, "", 0, 0, kNotJpeg},
    {"SwappedSoi", Bytes({0xD8, 0xFF}) + Frame(0xC0, 1, 1), kWrong, "", 0, 0, kNotJpeg},
    {"OneByte", Bytes({0xFF}), kWrong, "", 0, 0, kNotJpeg},
    {"Baseline", kSoi + kApp0 + Frame(0xC0, 480, 640), kOk, ".jpg", 640, 480, ""},
    {"Progressive", kSoi + kApp0 + Frame(0xC2, 480, 640), kOk, ".jpg", 640, 480, ""},
    {"DhtBeforeFrame", kSoi + Segment(0xC4, Bytes({0, 0x01, 0xE0, 0x02, 0x80, 9, 9})) + Frame(0xC0, 100, 200),
     kOk, ".jpg", 200, 100, ""},
    {"FrameOfZeroSize", kSoi + Frame(0xC1, 0, 0), kOk, ".jpg", 0, 0, ""},
    {"FillBytes", kSoi + Bytes({0xFF, 0xFF, 0xFF}) + kApp0 + Bytes({0xFF, 0xFF}) + Frame(0xC0, 2, 3),
     kOk, ".jpg", 3, 2, ""},
    {"GarbageBeforeTwoMarkers", kSoi + "xyz" + kApp0 + Bytes({0, 0xFF, 0xFF}) + Frame(0xC0, 2, 3),
     kOk, ".jpg", 3, 2, kGarbage + kGarbage},
    {"GarbageThenEnd", kSoi + "xyz", kWrong, "", 0, 0, kPrematureEof},
    {"FillThenEnd", kSoi + Bytes({0xFF, 0xFF}), kWrong, "", 0, 0, kPrematureEof},
    {"SoiOnly", kSoi, kWrong, "", 0, 0, kPrematureEof},
    {"EndOfImageWithoutFrame", kSoi + Bytes({0xFF, 0xD9}), kWrong, "", 0, 0, kPrematureEof},
    {"CutBeforeFrame", kSoi + kApp0.substr(0, 9), kWrong, "", 0, 0, kPrematureEof},
    {"CutInsideFrame", kSoi + Frame(0xC0, 480, 640).substr(0, 8), kWrong, "", 0, 0, kPrematureEof},
    {"SegmentLongerThanFile", kSoi + Bytes({0xFF, 0xE1, 0xFF, 0xFF, 1, 2, 3}), kWrong, "", 0, 0, kPrematureEof},
    {"MarkerLengthBelowTwo", kSoi + Bytes({0xFF, 0xFE, 0x00, 0x01}) + Frame(0xC0, 5, 6), kOk, ".jpg", 6, 5, kBadLength},
    {"MarkerLengthZeroAtEnd", kSoi + Bytes({0xFF, 0xFE, 0x00, 0x00}), kWrong, "", 0, 0, kBadLength + kPrematureEof},
    {"LongSegmentBeforeFrame", kSoi + Segment(0xE1, std::string(60000, '\xFF')) + Frame(0xC0, 7, 8),
     kOk, ".jpg", 8, 7, ""},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(Cases, ImageBytes, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The first segment uses each code in turn with a 32 x 16 frame body; a code that ends the scan
// gives 32 x 16, and a skipped one lets the scan reach the real 0xC0 frame and give 2 x 1.
TEST(JpegScan, OnlyTheTwelveFrameCodesEndTheScan) {
    for (int code = 0xC0; code <= 0xCF; ++code) {
        SCOPED_TRACE(code);
        // A segment that would read as 32 x 16, then a real frame of 2 x 1.
        const std::string bytes = kSoi + Frame(code, 16, 32) + Frame(0xC0, 1, 2);
        std::ostringstream diagnostics;
        const ImageSizeResult result = SizeImageBytes(AsSpan(bytes), diagnostics);
        // Every code in the range ends the scan except these three.
        const bool frame = code != 0xC4 && code != 0xC8 && code != 0xCC;
        EXPECT_EQ(result.status, kOk);
        EXPECT_EQ(result.width, frame ? 32 : 2);
        EXPECT_EQ(result.height, frame ? 16 : 1);
    }
}

TEST(ReadImageSizeFile, UnreadablePathsTellOnlyTheReadError) {
    TempDir dir;
    // A missing file and a directory fail in different ways, yet both must give only the
    // read-error message, with nothing on standard error.
    for (const auto& path : {dir / "missing.gif", dir.path()}) {
        SCOPED_TRACE(path.string());
        ScriptedDesktop desktop;
        std::string extension = "old";
        int width = 5;
        int height = 6;
        CaptureCerr capture;
        EXPECT_FALSE(ReadImageSize(desktop, path.string(), extension, width, height));
        EXPECT_EQ(extension, "");
        EXPECT_EQ(width, 5);
        EXPECT_EQ(height, 6);
        EXPECT_EQ(capture.str(), "");
        ASSERT_EQ(desktop.messages.size(), 1u);
        EXPECT_EQ(desktop.messages[0].text, kImageReadErrorMessage);
        EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Exclamation);
    }
}

TEST(GetJpegSize, ZeroMeansSuccessAndFailureLeavesTheSizeAlone) {
    TempDir dir;
    test::WriteFile(dir / "a.jpg", kSoi + kApp0 + Frame(0xC0, 480, 640));
    test::WriteFile(dir / "a.gif", "GIF89a" + kGifDescriptor);
    const std::string jpeg = (dir / "a.jpg").string();
    const std::string gif = (dir / "a.gif").string();
    const std::string missing = (dir / "none.jpg").string();

    int width = 1;
    int height = 2;
    CaptureCerr capture;
    // GetJPEGSize returns 0 on success and writes through both pointers.
    EXPECT_EQ(GetJPEGSize(jpeg.c_str(), &width, &height), 0);
    EXPECT_EQ(width, 640);
    EXPECT_EQ(height, 480);
    EXPECT_EQ(capture.str(), "");

    width = 1;
    height = 2;
    // Failing calls return 1; the capture now holds the GIF's not-JPEG text, and the missing file
    // then adds only its can't-open line, with width and height still 1 and 2.
    EXPECT_EQ(GetJPEGSize(gif.c_str(), &width, &height), 1);
    EXPECT_EQ(capture.str(), kNotJpeg);
    EXPECT_EQ(GetJPEGSize(missing.c_str(), &width, &height), 1);
    EXPECT_EQ(capture.str(), kNotJpeg + "can't open " + missing + "\n");
    EXPECT_EQ(width, 1);
    EXPECT_EQ(height, 2);
}

}  // namespace
}  // namespace velk
