// Reading and saving on a settings file of full size: thirty applet sections
// and their defaults, sixty keys each. The parser's speed is printed as bytes
// per second, on the shipped file and on one of 430 KB (a CFADE list of 3,700
// pictures with their links and messages).
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/catalog/applet_catalog.h"
#include "core/settings/ini_document.h"
#include "core/settings/settings_location.h"
#include "core/settings/settings_store.h"

namespace {

// Writes a CRLF file with an Application section, then for each applet its own section and a _DEF
// section, each holding Key0 to Key59 set to k * 7.
std::filesystem::path MakeFullFile() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "velkbench-XXXXXX").string();
    const std::filesystem::path dir = ::mkdtemp(tmpl.data());
    // out closes when the function returns, before any store opens the path.
    std::ofstream out(dir / "appletw.ini", std::ios::binary);
    out << "[Application]\r\nDir=/opt/velkjava\r\nLastApplet=FIRE\r\nBrowser=Default browser\r\n";
    for (const auto& applet : velk::AllApplets()) {
        for (const char* suffix : {"", "_DEF"}) {
            out << "\r\n[" << applet.key << suffix << "]\r\n";
            for (int k = 0; k < 60; ++k)
                out << "Key" << k << "=" << k * 7 << "\r\n";
        }
    }
    return dir / "appletw.ini";
}

void BM_3000Reads(benchmark::State& state) {
    const auto file = MakeFullFile();
    velk::SettingsStore store(file);
    const auto applets = velk::AllApplets();
    size_t total = 0;
    for (auto _ : state) {
        for (int i = 0; i < 3000; ++i) {
            // i % 30 and i % 60 cycle through sections and keys, so i = 61 reads Key1 of the
            // second applet; the sizes are summed so that every read is used.
            total += store.ReadSetting(applets[i % 30].key, "Key" + std::to_string(i % 60)).size();
        }
    }
    benchmark::DoNotOptimize(total);
    std::filesystem::remove_all(file.parent_path());
}
BENCHMARK(BM_3000Reads)->Unit(benchmark::kMillisecond);

void BM_Save60Keys(benchmark::State& state) {
    const auto file = MakeFullFile();
    velk::SettingsStore store(file);
    int round = 0;
    for (auto _ : state) {
        // One batch covers each round of 60 writes and ends with that iteration.
        velk::SettingsStore::Batch batch(store);
        for (int k = 0; k < 60; ++k) {
            // round + k changes every value in each round: Key0 becomes 0, then 1, then 2.
            store.WriteSetting("FIRE", "Key" + std::to_string(k), std::to_string(round + k));
        }
        ++round;
    }
    std::filesystem::remove_all(file.parent_path());
}
BENCHMARK(BM_Save60Keys)->Unit(benchmark::kMillisecond);

std::string ShippedFile() {
    std::ifstream in(velk::InstalledDataDirectory() / "appletw.ini", std::ios::binary);
    // The string is empty when the file is missing, and ParseBenchmark then skips.
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The shipped file with 3,700 pictures added to its CFADE section.
std::string LargeFile() {
    std::string text = ShippedFile();
    std::string images;
    for (int n = 1; n <= 3700; ++n) {
        images += "Image_" + std::to_string(n) + "=picture" + std::to_string(n) + ".jpg\r\n";
        images += "Link_" + std::to_string(n) + "=http://example.org/page" + std::to_string(n) +
                  ".html\r\n";
        images +=
            "StatusMsg_" + std::to_string(n) + "=Picture number " + std::to_string(n) + "\r\n";
    }
    // The pictures go right after the [CFADE] header line, ahead of that section's existing keys;
    // without such a section, a new one is appended.
    const size_t header = text.find("[CFADE]");
    if (header == std::string::npos)
        return text + "\r\n[CFADE]\r\n" + images;
    return text.insert(text.find('\n', header) + 1, images);
}

// Parsing alone, then parsing and one lookup in every section, so every
// section's keys are indexed.
void ParseBenchmark(benchmark::State& state, const std::string& text, bool lookUpEverySection) {
    // A text under 1000 bytes is taken to mean there is no shipped file.
    if (text.size() < 1000) {
        state.SkipWithError("no shipped settings file (build the data first)");
        return;
    }
    // The section names come from one untimed parse, so the loop times only the parse and the
    // lookups.
    const auto sections = velk::IniDocument::Parse(text).SectionNames();
    for (auto _ : state) {
        const velk::IniDocument doc = velk::IniDocument::Parse(text);
        if (lookUpEverySection) {
            for (const std::string& section : sections)
                benchmark::DoNotOptimize(doc.Find(section, "Width"));
        }
        benchmark::DoNotOptimize(&doc);
    }
    // Bytes per iteration times the iteration count gives the bytes-per-second figure.
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["file_kb"] = static_cast<double>(text.size()) / 1024.0;
}

void BM_ParseShipped(benchmark::State& state) {
    // Argument 0 only parses; argument 1 also looks up Width in every section.
    ParseBenchmark(state, ShippedFile(), state.range(0) != 0);
}
BENCHMARK(BM_ParseShipped)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_Parse430KB(benchmark::State& state) {
    ParseBenchmark(state, LargeFile(), state.range(0) != 0);
}
BENCHMARK(BM_Parse430KB)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
