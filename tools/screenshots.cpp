// Walks the wizard through pages and saves a picture of each, so the looks
// of every page can be checked by eye. Usage:
//   velkjava_screenshots OUT_DIR [KEY...]
// Works on its own settings file in OUT_DIR (copied from the installed one).
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTimer>
#include <filesystem>
#include <iostream>

#include "core/app/wizard.h"
#include "core/catalog/applet_catalog.h"
#include "core/settings/settings_location.h"
#include "gui/page_view.h"
#include "gui/qt_desktop.h"
#include "gui/qt_text.h"
#include "gui/wizard_window.h"

namespace {

// Answers every question with "No" and every dialog with cancel, so the walk
// never stops on a modal box.
class QuietDesktop : public velk::QtDesktop {
public:
    velk::MessageAnswer ShowMessage(std::string_view text, velk::MessageIcon,
                                    velk::MessageButtons buttons) override {
        std::cerr << "message: " << text << '\n';
        return buttons == velk::MessageButtons::YesNo ? velk::MessageAnswer::No
                                                      : velk::MessageAnswer::Ok;
    }
    void ShowInfoBox(const velk::InfoBoxRequest&, const std::function<void()>&) override {}
    bool StartProcess(const std::string&, const std::vector<std::string>&) override { return true; }
};

void Save(velk::WizardWindow& window, const QString& path) {
    QApplication::processEvents();
    window.grab().save(path);
    std::cout << path.toStdString() << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc < 2) {
        std::cerr << "usage: velkjava_screenshots OUT_DIR [KEY...]\n";
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    const std::filesystem::path settingsFile = std::filesystem::path(argv[1]) / "appletw.ini";
    std::filesystem::remove(settingsFile);
    std::string error;
    if (!velk::EnsureSettingsFile(settingsFile, velk::InstalledDataDirectory(), error)) {
        std::cerr << error << '\n';
        return 1;
    }
    std::vector<std::string> keys;
    for (int i = 2; i < argc; ++i) keys.emplace_back(argv[i]);
    if (keys.empty()) {
        for (const auto& applet : velk::AllApplets()) keys.emplace_back(applet.key);
    }

    velk::SettingsStore settings(settingsFile);
    QuietDesktop desktop;
    velk::Wizard wizard(settings, desktop, settings.ReadSetting("", "Dir"));
    wizard.Open();
    velk::WizardWindow window(wizard);
    desktop.SetParentWindow(&window);
    window.show();
    Save(window, out + "/selection.png");

    for (const std::string& key : keys) {
        settings.WriteSetting("", "LastApplet", key);
        // Back to the start, then forward through the whole sequence.
        while (wizard.CurrentPageKind() != velk::PageKind::AppletSelection) {
            const auto before = wizard.CurrentPageKind();
            wizard.PreviousStep();
            window.Refresh();
            if (wizard.CurrentPageKind() == before) break;
        }
        wizard.CurrentPage()->LoadValues(false);
        window.Refresh();
        for (int step = 0; step < 8; ++step) {
            const auto before = wizard.CurrentPageKind();
            wizard.NextStep();
            window.Refresh();
            const auto now = wizard.CurrentPageKind();
            if (now == before) break;  // refused, or the publish page again
            Save(window, out + "/" + velk::ToQt(key) + "-" + QString::number(step + 1) + "-" +
                             velk::ToQt(velk::PageKindName(now)).replace(' ', '_') + ".png");
        }
    }
    return 0;
}
