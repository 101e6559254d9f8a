// Feeds arbitrary bytes to the image size reader: from memory, from a file
// through small windows, through ReadImageSize and through GetJPEGSize. Any
// crash, read past the end, hang, or disagreement between the ways is a
// fault.
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>

#include "core/imaging/image_size.h"

namespace {

// Answers nothing; ReadImageSize only shows messages.
class QuietDesktop : public velk::Desktop {
  public:
    // Keeps the last message text, so the test can require that a message is shown exactly when
    // ReadImageSize fails.
    velk::MessageAnswer ShowMessage(std::string_view text, velk::MessageIcon,
                                    velk::MessageButtons) override {
        lastMessage = std::string(text);
        return velk::MessageAnswer::Ok;
    }
    std::optional<std::string> ChooseOpenFile(const velk::FileDialogRequest&) override {
        return {};
    }
    std::vector<std::string> ChooseOpenFiles(const velk::FileDialogRequest&) override { return {}; }
    std::optional<std::string> ChooseSaveFile(const velk::FileDialogRequest&) override {
        return {};
    }
    std::optional<velk::Rgb> ChooseColour(const velk::Rgb&) override { return {}; }
    std::vector<std::string> FontFamilies() override { return {}; }
    bool SetClipboardText(std::string_view) override { return false; }
    bool StartProcess(const std::string&, const std::vector<std::string>&) override {
        return false;
    }
    void ShowInfoBox(const velk::InfoBoxRequest&, const std::function<void()>&) override {}
    void ShowAboutBox() override {}

    std::string lastMessage;
};

// Opened once in LLVMFuzzerInitialize and reused for every input; each input truncates and
// rewrites it.
int memoryFile = -1;
std::string memoryFilePath;

void Check(bool condition) {
    if (!condition)
        std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    memoryFile = ::memfd_create("velk-image", 0);
    Check(memoryFile >= 0);
    // The /proc/self/fd path lets the readers that take a path, ReadImageSize and GetJPEGSize,
    // open the same in-memory file.
    memoryFilePath = "/proc/self/fd/" + std::to_string(memoryFile);
    // With no buffer, std::cerr sets badbit and drops whatever is written to it.
    std::cerr.rdbuf(nullptr);  // the scanner's diagnostic lines
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::ostringstream memoryDiagnostics;
    const velk::ImageSizeResult memory = velk::SizeImageBytes({data, size}, memoryDiagnostics);
    // The bytes in memory can always be read, so every status except Unreadable is allowed here.
    Check(memory.status != velk::ImageSizeStatus::Unreadable);

    // Truncating first means a longer earlier input leaves no tail behind the new bytes.
    Check(::ftruncate(memoryFile, 0) == 0);
    Check(::pwrite(memoryFile, data, size, 0) == static_cast<ssize_t>(size));

    // A window size from the data, so refills and skips meet every boundary.
    const std::size_t window = size == 0 ? 1 : 1 + data[size - 1] % 17;
    // The window ranges from 1 to 17 bytes; for example, a last byte of 40 gives 1 + 40 % 17 = 7,
    // and empty input uses 1.
    std::ostringstream fileDiagnostics;
    velk::FileByteReader reader(memoryFile, size, window);
    const velk::ImageSizeResult file = velk::SizeImage(reader, fileDiagnostics);
    // The windowed file reader must agree with the memory reader on every field, and must write
    // the same diagnostic text.
    Check(file.status == memory.status && file.extension == memory.extension);
    Check(file.width == memory.width && file.height == memory.height);
    Check(fileDiagnostics.str() == memoryDiagnostics.str());

    QuietDesktop desktop;
    std::string extension;
    // Starting at -1 lets the checks below confirm that a failed read leaves both outputs
    // untouched.
    int width = -1;
    int height = -1;
    const bool ok = velk::ReadImageSize(desktop, memoryFilePath, extension, width, height);
    Check(ok == (memory.status == velk::ImageSizeStatus::Ok));
    Check(extension == memory.extension);
    Check(ok ? width == memory.width && height == memory.height : width == -1 && height == -1);
    // A message is shown exactly when the read fails.
    Check(ok == desktop.lastMessage.empty());

    int jpegWidth = -1;
    int jpegHeight = -1;
    const bool jpeg = GetJPEGSize(memoryFilePath.c_str(), &jpegWidth, &jpegHeight) == 0;
    // GetJPEGSize must agree whenever the scanner reports JPEG, and it may succeed only on input
    // the scanner reads as Ok.
    if (memory.extension == velk::kJpegExtension) {
        Check(jpeg && jpegWidth == memory.width && jpegHeight == memory.height);
    }
    if (memory.status != velk::ImageSizeStatus::Ok)
        Check(!jpeg);
    // Whatever the input, the JPEG outputs stay at -1 or within a 16-bit dimension.
    Check(jpegWidth >= -1 && jpegWidth <= 65535 && jpegHeight >= -1 && jpegHeight <= 65535);
    return 0;
}
