// Sizing pictures reads their headers only: a 200 MB JPEG whose frame header
// comes after 1 KB and a 200 MB GIF must take as long as 2 KB ones (goal:
// well under 1 ms each). The large files are sparse, so they cost no disk.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string>

#include "core/imaging/image_size.h"

namespace {

namespace fs = std::filesystem;

// Both sizes are in bytes: kLarge is 209,715,200, which still fits in int arithmetic and shows in
// labels as 204800 KB.
constexpr std::int64_t kSmall = 2 * 1024;
constexpr std::int64_t kLarge = 200 * 1024 * 1024;

// ReadImageSize only shows messages; a bench file never fails.
class QuietDesktop : public velk::Desktop {
  public:
    // Any message stops the run with status 1, so a run that reaches a message path is never timed
    // as a result.
    velk::MessageAnswer ShowMessage(std::string_view text, velk::MessageIcon,
                                    velk::MessageButtons) override {
        std::cerr << "unexpected: " << text << '\n';
        std::exit(1);
    }
    // The remaining overrides give empty or false answers and show nothing.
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
};

// Set once in main from mkdtemp before any benchmark runs; MakeFile writes every bench file into
// this folder.
fs::path benchDir;

// Two bytes, high byte first: Word(1024) gives 0x04 then 0x00, and Word(640) gives 0x02 then 0x80.
std::string Word(int value) {
    return {static_cast<char>((value >> 8) & 0xFF), static_cast<char>(value & 0xFF)};
}

// header, then zeros up to size (a hole in the file).
fs::path MakeFile(const std::string& name, const std::string& header, std::int64_t size) {
    const fs::path path = benchDir / name;
    // Truncating on open and then extending with ftruncate leaves a hole after the header, so a
    // 200 MB file takes no blocks; a short write, a failed truncate or a failed close ends the
    // run.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0 || ::write(fd, header.data(), header.size()) != ssize_t(header.size()) ||
        ::ftruncate(fd, size) != 0 || ::close(fd) != 0) {
        std::cerr << "cannot write " << path << '\n';
        std::exit(1);
    }
    return path;
}

fs::path JpegFile(std::int64_t size) {
    // SOI, a 1 KB application segment, then the frame header: 640 x 480.
    const std::string app = "\xFF\xE1" + Word(1024) + std::string(1022, 'x');
    // Length 17 = 2 length bytes + 1 precision byte + 2 height bytes + 2 width bytes + 10 trailing
    // bytes.
    const std::string frame = std::string("\xFF\xC0", 2) + Word(17) + '\x08' + Word(480) +
                              Word(640) + std::string(10, '\x01');
    // The size in the name keeps the 2 KB and 200 MB files apart; the whole header is 2 + 1026 +
    // 19 = 1047 bytes, which is under kSmall.
    return MakeFile("picture" + std::to_string(size) + ".jpg", "\xFF\xD8" + app + frame, size);
}

fs::path GifFile(std::int64_t size) {
    // Only this 13-byte header is written; everything after it up to size is the hole.
    return MakeFile("picture" + std::to_string(size) + ".gif",
                    std::string("GIF89a\x40\x01\xC8\x00\xF7\x00\x00", 13), size);
}

void ReadImageSizeOf(benchmark::State& state, fs::path (*make)(std::int64_t)) {
    // The file is made once per argument, outside the timed loop, so only the reading is measured.
    const std::string path = make(state.range(0)).string();
    QuietDesktop desktop;
    std::string extension;
    int width = 0;
    int height = 0;
    for (auto _ : state) {
        // extension, width and height are outputs; the label shows the values from the last call.
        benchmark::DoNotOptimize(velk::ReadImageSize(desktop, path, extension, width, height));
    }
    state.SetLabel(extension + " " + std::to_string(width) + "x" + std::to_string(height) + ", " +
                   std::to_string(state.range(0) / 1024) + " KB");
}

void GetJpegSizeOf(benchmark::State& state) {
    const std::string path = JpegFile(state.range(0)).string();
    int width = 0;
    int height = 0;
    for (auto _ : state) {
        // Times GetJPEGSize on the same files, for comparison with ReadImageSize.
        benchmark::DoNotOptimize(GetJPEGSize(path.c_str(), &width, &height));
    }
    state.SetLabel(std::to_string(width) + "x" + std::to_string(height) + ", " +
                   std::to_string(state.range(0) / 1024) + " KB");
}

// BENCHMARK_CAPTURE passes JpegFile as make, so one function times both formats.
BENCHMARK_CAPTURE(ReadImageSizeOf, Jpeg, JpegFile)
    ->Arg(kSmall)
    ->Arg(kLarge)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(ReadImageSizeOf, Gif, GifFile)
    ->Arg(kSmall)
    ->Arg(kLarge)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(GetJpegSizeOf)->Arg(kSmall)->Arg(kLarge)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // mkdtemp replaces the six X characters in place, so the string must be writable; if it fails,
    // the program returns 1 before any file is made.
    std::string tmpl = (fs::temp_directory_path() / "velk-bench-imaging-XXXXXX").string();
    if (!::mkdtemp(tmpl.data()))
        return 1;
    benchDir = tmpl;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::error_code error;
    // The error_code overload keeps a failed removal from throwing, and the exit status stays 0.
    fs::remove_all(benchDir, error);
    return 0;
}
