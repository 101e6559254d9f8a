#include "gui/gui_app.h"

#include <QApplication>
#include <QMessageBox>

#include "core/app/wizard.h"
#include "core/settings/settings_location.h"
#include "gui/artwork.h"
#include "gui/qt_desktop.h"
#include "gui/qt_text.h"
#include "gui/wizard_window.h"

namespace velk {

int RunWizardApp(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(ToQt(kAppName));
    QApplication::setWindowIcon(ProgramIcon());

    const auto settingsFile = SettingsFilePath();
    std::string error;
    if (!EnsureSettingsFile(settingsFile, InstalledDataDirectory(), error)) {
        QMessageBox::critical(nullptr, ToQt(kAppName), ToQt(error));
        return 1;
    }
    SettingsStore settings(settingsFile);
    QtDesktop desktop;
    Wizard wizard(settings, desktop, settings.ReadSetting(kApplicationSection, "Dir"));
    wizard.Open();
    WizardWindow window(wizard);
    desktop.SetParentWindow(&window);
    window.exec();
    return 0;
}

}  // namespace velk
