// Reading and saving on a settings file of full size: thirty applet sections
// and their defaults, sixty keys each.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "core/catalog/applet_catalog.h"
#include "core/settings/settings_store.h"

namespace {

std::filesystem::path MakeFullFile() {
    std::string tmpl = (std::filesystem::temp_directory_path() / "velkbench-XXXXXX").string();
    const std::filesystem::path dir = ::mkdtemp(tmpl.data());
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
        velk::SettingsStore::Batch batch(store);
        for (int k = 0; k < 60; ++k) {
            store.WriteSetting("FIRE", "Key" + std::to_string(k), std::to_string(round + k));
        }
        ++round;
    }
    std::filesystem::remove_all(file.parent_path());
}
BENCHMARK(BM_Save60Keys)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
