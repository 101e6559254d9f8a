// Building the CFADE markup for a growing image list: the time should grow
// linearly with the number of images.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "core/markup/applet_markup.h"
#include "core/settings/settings_store.h"

namespace {

namespace fs = std::filesystem;

// Writes a CRLF settings file with one image, link and status message per picture, in a folder
// whose name holds the process id and the count, so runs never share a file.
fs::path MakeSettingsFile(int images) {
    const fs::path dir =
        fs::temp_directory_path() /
        ("velk-bench-markup-" + std::to_string(::getpid()) + "-" + std::to_string(images));
    fs::create_directories(dir);
    const fs::path file = dir / "appletw.ini";
    // out is closed when the function returns, so the caller's store sees the whole file.
    std::ofstream out(file, std::ios::binary);
    out << "[Application]\r\nRegLink=NO\r\nRegNewFrame=NO\r\nRegFrameName=_blank\r\n";
    out << "[CFADE]\r\nWidth=320\r\nHeight=200\r\nRes=1\r\nFrameSpeed=5\r\nPause=1000\r\n";
    for (int n = 1; n <= images; ++n) {
        out << "Image_" << n << "=picture" << n << ".jpg\r\n";
        out << "Link_" << n << "=http://example.org/page" << n << ".html\r\n";
        out << "StatusMsg_" << n << "=Picture number " << n << "\r\n";
    }
    // An empty Image_ entry follows the last picture: for 3 images it is Image_4=.
    out << "Image_" << images + 1 << "=\r\n";
    return file;
}

void BM_CfadeMarkup(benchmark::State& state) {
    const int images = static_cast<int>(state.range(0));
    const fs::path file = MakeSettingsFile(images);
    // The store is opened once, so the loop times BuildAppletMarkup alone.
    velk::SettingsStore store(file);
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string markup = velk::BuildAppletMarkup(store, "CFADE");
        bytes = markup.size();
        benchmark::DoNotOptimize(markup.data());
    }
    // The size of the last markup built is reported beside the time.
    state.counters["markup_bytes"] = static_cast<double>(bytes);
    fs::remove_all(file.parent_path());
}

// Linear growth would make the 10,000 run about ten times as long as the 1,000 one.
BENCHMARK(BM_CfadeMarkup)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// Keeps the time per benchmark and image count so the growth ratio can be
// printed.
class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            // Only per-run rows are stored, not aggregates from repetitions; a later run with the
            // same count overwrites an earlier one.
            if (run.run_type != Run::RT_Iteration)
                continue;
            const std::string name = run.benchmark_name();
            const size_t slash = name.rfind('/');
            // A name such as BM_CfadeMarkup/1000 splits at its last slash into BM_CfadeMarkup and
            // 1000.
            Times& times = millis[name.substr(0, slash)][std::stoi(name.substr(slash + 1))];
            // Adjusted times are per iteration in the benchmark's unit, which is milliseconds
            // here.
            times.real = run.GetAdjustedRealTime();
            times.cpu = run.GetAdjustedCPUTime();
        }
    }
    struct Times {
        double real = 0, cpu = 0;
    };
    std::map<std::string, std::map<int, Times>> millis;
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    for (auto& [name, times] : reporter.millis) {
        std::printf("%s\n", name.c_str());
        for (const auto& [images, ms] : times) {
            std::printf("  %5d images: %8.3f ms (cpu %8.3f ms)\n", images, ms.real, ms.cpu);
        }
        // The ratio needs both counts, and a benchmark filter may leave either one out.
        if (times.count(1000) && times.count(10000)) {
            std::printf("  ratio 10,000 / 1,000 images: %.2f (cpu %.2f)\n",
                        times[10000].real / times[1000].real, times[10000].cpu / times[1000].cpu);
        }
    }
    std::printf("goal: 10,000 images under 50 ms, ratio at most 15\n");
    benchmark::Shutdown();
    return 0;
}
