// One wizard step (check, save, drop the page, build and load the next) on a
// settings file of full size: the FIRE sequence walked forward to the publish
// page and back to the applet list, a hundred times.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "core/app/live_preview.h"
#include "core/app/wizard.h"
#include "core/catalog/applet_catalog.h"
#include "core/settings/ini_document.h"
#include "core/settings/settings_location.h"

namespace {

namespace fs = std::filesystem;

// Answers nothing and shows nothing.
class SilentDesktop : public velk::Desktop {
  public:
    velk::MessageAnswer ShowMessage(std::string_view, velk::MessageIcon,
                                    velk::MessageButtons) override {
        ++messages;
        return velk::MessageAnswer::No;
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

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A private installation: the shipped settings file, padded with sixty keys
// in both sections of every applet it does not configure yet, and FIRE's
// scroll text.
fs::path MakeInstallation() {
    std::string tmpl = (fs::temp_directory_path() / "velkwizard-XXXXXX").string();
    const fs::path dir = ::mkdtemp(tmpl.data());
    const fs::path data = velk::InstalledDataDirectory();
    velk::IniDocument ini = velk::IniDocument::Parse(ReadAll(data / "appletw.ini"));
    ini.Set("Application", "Dir", (dir / "install").string());
    ini.Set("Application", "LastApplet", "FIRE");
    for (const auto& applet : velk::AllApplets()) {
        fs::create_directories(velk::AppletFolder((dir / "install").string(), applet.key));
        if (ini.HasSection(applet.key))
            continue;
        for (const char* suffix : {"", "_DEF"}) {
            for (int k = 0; k < 60; ++k) {
                ini.Set(std::string(applet.key) + suffix, "Key" + std::to_string(k),
                        std::to_string(k * 7));
            }
        }
    }
    std::ofstream(dir / "appletw.ini", std::ios::binary) << ini.Serialize();
    fs::copy_file(data / "Applet/fire/firescr.txt", dir / "install/Applet/fire/firescr.txt");
    return dir;
}

void BM_FireSequenceStep(benchmark::State& state) {
    const fs::path dir = MakeInstallation();
    velk::SettingsStore settings(dir / "appletw.ini");
    SilentDesktop desktop;
    velk::Wizard wizard(settings, desktop, (dir / "install").string());
    wizard.Open();
    constexpr int kStepsPerWalk = 10;  // five forward to publish, five back
    for (auto _ : state) {
        for (int i = 0; i < kStepsPerWalk / 2; ++i)
            wizard.NextStep();
        if (wizard.CurrentPageKind() != velk::PageKind::Publish) {
            state.SkipWithError("the walk did not reach the publish page");
            break;
        }
        for (int i = 0; i < kStepsPerWalk / 2; ++i)
            wizard.PreviousStep();
    }
    if (desktop.messages != 0)
        state.SkipWithError("a page refused its values");
    state.counters["per_step"] =
        benchmark::Counter(static_cast<double>(state.iterations()) * kStepsPerWalk,
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    fs::remove_all(dir);
}
BENCHMARK(BM_FireSequenceStep)->Iterations(100)->UseRealTime()->Unit(benchmark::kMillisecond);

// What the live preview does after each pause in typing on the FIRE page:
// try the page's values, lay them over the settings, build the markup and
// the pane's page, and look at the applet's files.
void BM_LivePreviewUpdate(benchmark::State& state) {
    const fs::path dir = MakeInstallation();
    velk::SettingsStore settings(dir / "appletw.ini");
    SilentDesktop desktop;
    velk::Wizard wizard(settings, desktop, (dir / "install").string());
    wizard.Open();
    wizard.NextStep();
    velk::LivePreview live;
    live.Update(wizard);
    velk::ControlEvent typed;
    typed.type = velk::ControlEvent::Type::TextEdited;
    typed.id = wizard.CurrentPage()->ControlNamed("fireWidth");
    int i = 0;
    for (auto _ : state) {
        typed.text = (i++ % 2) ? "160" : "150";
        wizard.HandleEvent(typed);
        const velk::LiveUpdate update = live.Update(wizard);
        if (update.action != velk::LiveUpdate::Action::Load) {
            state.SkipWithError("a changed value did not reach the pane");
            break;
        }
    }
    if (desktop.messages != 0)
        state.SkipWithError("the page refused its values");
    fs::remove_all(dir);
}
BENCHMARK(BM_LivePreviewUpdate)->Iterations(200)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
