// Publishing CFADE with 1,000 small pictures, side by side with `cp -r` of
// the same files into a fresh folder: what a publish writes (the page, the
// classes, the pictures and the data script beside each, which lets the
// page's script runtime read them from disk). Both run on the same disk;
// the ratio of the two times is printed at the end (the goal is 1.5 or less).
#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

#include "core/catalog/applet_catalog.h"
#include "core/desktop/desktop.h"
#include "core/publish/publishing.h"
#include "core/settings/settings_store.h"

// posix_spawnp takes the environment to pass, so the cp child gets this process's environment.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// With the four fixed files, a publish writes 2 * 1000 + 4 = 2004 entries.
constexpr int kPictures = 1000;
constexpr size_t kPictureBytes = 4096;

class SilentDesktop : public velk::Desktop {
  public:
    // Counts each message and answers Ok, so a publish never waits on a dialog.
    velk::MessageAnswer ShowMessage(std::string_view, velk::MessageIcon,
                                    velk::MessageButtons) override {
        ++messages;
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
    bool SetClipboardText(std::string_view) override { return true; }
    bool StartProcess(const std::string&, const std::vector<std::string>&) override { return true; }
    void ShowInfoBox(const velk::InfoBoxRequest&, const std::function<void()>&) override {}
    void ShowAboutBox() override {}

    int messages = 0;
};

// An installation whose CFADE folder holds exactly the files a publish of
// CFADE copies: the page, the classes and the pictures.
struct Installation {
    // Shared builds this before the first timed loop, so writing the 1,004 source files and the
    // reference publish costs no benchmark time.
    Installation() {
        std::string tmpl = (fs::temp_directory_path() / "velkbench-publish-XXXXXX").string();
        root = ::mkdtemp(tmpl.data());
        const std::string installDir = (root / "install").string();
        source = velk::AppletFolder(installDir, "CFADE");
        fs::create_directories(source);
        // Every file, pictures included, is 4,096 bytes of the same letter.
        const std::string picture(kPictureBytes, 'p');
        for (const char* name : {"preview.html", "fxcfade.class", "fxvelk.class", "fxshared.class"})
            std::ofstream(source / name, std::ios::binary) << picture;
        velk::SettingsStore settings(root / "appletw.ini");
        {
            // All 1,000 Image_n writes go through one batch, whose block ends before the reference
            // publish reads the settings.
            velk::SettingsStore::Batch batch(settings);
            for (int n = 1; n <= kPictures; ++n) {
                const std::string name = "picture" + std::to_string(n) + ".jpg";
                std::ofstream(source / name, std::ios::binary) << picture;
                settings.WriteSetting("CFADE", "Image_" + std::to_string(n), name);
            }
        }
        this->installDir = installDir;
        // What one publish writes, for cp -r to copy.
        SilentDesktop desktop;
        reference = root / "reference";
        fs::create_directories(reference);
        // One untimed publish into reference gives cp -r exactly the files that a publish writes.
        velk::CopyAppletFiles(settings, desktop, installDir, "CFADE",
                              (reference / "index.html").string());
    }
    // The static in Shared is destroyed after main returns, and that removes the whole tree.
    ~Installation() { fs::remove_all(root); }

    fs::path root;
    fs::path source;
    fs::path reference;
    std::string installDir;
};

Installation& Shared() {
    static Installation installation;
    return installation;
}

// Keyed by full benchmark name; the values are adjusted real times in milliseconds, despite the
// name.
std::map<std::string, double> g_seconds;

void BM_PublishCfade1000(benchmark::State& state) {
    Installation& install = Shared();
    velk::SettingsStore settings(install.root / "appletw.ini");
    SilentDesktop desktop;
    const fs::path site = install.root / "site";
    for (auto _ : state) {
        // Clearing and recreating site is untimed, so each iteration publishes into an empty
        // folder.
        state.PauseTiming();
        fs::remove_all(site);
        fs::create_directories(site);
        state.ResumeTiming();
        if (!velk::CopyAppletFiles(settings, desktop, install.installDir, "CFADE",
                                   (site / "index.html").string())) {
            state.SkipWithError("publishing failed");
            break;
        }
    }
    // The page, three classes, the pictures and their data scripts.
    if (fs::exists(site) && std::distance(fs::directory_iterator(site), {}) != 2 * kPictures + 4)
        state.SkipWithError("not every file was published");
}
// UseRealTime measures wall-clock time, which includes waits on the disk; MinTime 2.0 keeps
// iterating for at least two seconds.
BENCHMARK(BM_PublishCfade1000)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

void BM_CpRecursive1000(benchmark::State& state) {
    Installation& install = Shared();
    const fs::path site = install.root / "site";
    std::string from = install.reference.string();
    std::string to = site.string();
    // posix_spawnp takes non-const char pointers, hence the writable arrays and from.data().
    char cp[] = "cp";
    char recursive[] = "-r";
    char* argv[] = {cp, recursive, from.data(), to.data(), nullptr};
    for (auto _ : state) {
        state.PauseTiming();
        // site is removed but not recreated, because cp -r onto a missing target creates it as the
        // copy, while an existing site would receive site/reference instead.
        fs::remove_all(site);
        state.ResumeTiming();
        pid_t child = 0;
        int status = 0;
        // A failed spawn, a failed wait or a nonzero exit status stops the benchmark; the timed
        // part includes starting the cp process.
        if (::posix_spawnp(&child, "cp", nullptr, nullptr, argv, environ) != 0 ||
            ::waitpid(child, &status, 0) < 0 || status != 0) {
            state.SkipWithError("cp -r failed");
            break;
        }
    }
}
BENCHMARK(BM_CpRecursive1000)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2.0);

class RatioReporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration)
                g_seconds[run.benchmark_name()] = run.GetAdjustedRealTime();
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        double publish = 0, cp = 0;
        for (const auto& [name, time] : g_seconds) {
            // Benchmark names carry suffixes such as /min_time:2.000/real_time, so they are
            // matched by prefix.
            if (name.starts_with("BM_PublishCfade1000"))
                publish = time;
            if (name.starts_with("BM_CpRecursive1000"))
                cp = time;
        }
        // The ratio is printed only when both benchmarks ran: 120 ms against 80 ms gives 1.50.
        if (publish > 0 && cp > 0)
            std::printf("publish / cp -r = %.2f (%.1f ms against %.1f ms)\n", publish / cp, publish,
                        cp);
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
