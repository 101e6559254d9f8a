/*
 * Starts the Qt program. It sets up the application, prepares the user's files against the
 * settings store and then runs the wizard window modally until it closes. The settings store, the
 * desktop wrappers and the wizard are locals that outlive the window.
 */
#include "gui/gui_app.h"

#include <QApplication>
#include <QMessageBox>

#include "core/app/user_files.h"
#include "core/app/wizard.h"
#include "core/desktop/remembered_folder.h"
#include "gui/artwork.h"
#include "gui/qt_desktop.h"
#include "gui/qt_text.h"
#include "gui/wizard_window.h"

namespace velk {

int RunWizardApp(int argc, char** argv) {
    // The live preview's web view shares the window's graphics contexts.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    // The attribute above is set before QApplication is built, which Qt needs for it to take
    // effect.
    QApplication app(argc, argv);
    QApplication::setApplicationName(ToQt(kAppName));
    QApplication::setWindowIcon(ProgramIcon());

    // The window belongs to the launcher entry of that name.
    QGuiApplication::setDesktopFileName(QStringLiteral(VELK_APP_ID));

    const UserFilesPaths paths = UserFilesPathsFromEnvironment();
    SettingsStore settings(paths.settingsFile);
    const StartUpReport start = PrepareUserFiles(paths, settings);
    // A failed start-up ends the program with status 1 after a critical box; a message on success
    // is only shown as a warning.
    if (!start.ok) {
        QMessageBox::critical(nullptr, ToQt(kAppName), QString::fromLocal8Bit(start.message));
        return 1;
    }
    if (!start.message.empty())
        QMessageBox::warning(nullptr, ToQt(kAppName), QString::fromLocal8Bit(start.message));
    QtDesktop qtDesktop;
    FolderRememberingDesktop desktop(qtDesktop, settings);
    // The wizard starts in the folder stored under Dir in the Application section.
    Wizard wizard(settings, desktop, settings.ReadSetting(kApplicationSection, "Dir"));
    wizard.Open();
    WizardWindow window(wizard, nullptr, LivePreviewSupport::WebView);
    // Set once the window exists, so dialogs the desktop opens are parented to it.
    qtDesktop.SetParentWindow(&window);
    window.exec();
    // The window's result is not used; a run that gets this far ends with 0.
    return 0;
}

}  // namespace velk
