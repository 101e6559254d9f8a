// Walks the wizard through pages and saves a picture of each, with the live
// preview pane running the effect beside it, so the looks of every page can
// be checked by eye. Usage:
//   velkjava_screenshots OUT_DIR [KEY...]
// Works on its own settings file in OUT_DIR (copied from the installed one).
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <filesystem>
#include <iostream>

#include "core/app/user_files.h"
#include "core/app/wizard.h"
#include "core/catalog/applet_catalog.h"
#include "core/pages/info_box.h"
#include "core/settings/settings_location.h"
#include "gui/live_pane.h"
#include "gui/page_view.h"
#include "gui/qt_desktop.h"
#include "gui/qt_text.h"
#include "gui/wizard_window.h"

namespace {

// While walking the pages it answers every question with "No" and shows no
// box, so the walk never stops; while `real` is set it shows the real
// dialogs, which CaptureModal then photographs and closes.
class QuietDesktop : public velk::QtDesktop {
  public:
    bool real = false;

    velk::MessageAnswer ShowMessage(std::string_view text, velk::MessageIcon icon,
                                    velk::MessageButtons buttons) override {
        if (real)
            return QtDesktop::ShowMessage(text, icon, buttons);
        std::cerr << "message: " << text << '\n';
        return buttons == velk::MessageButtons::YesNo ? velk::MessageAnswer::No
                                                      : velk::MessageAnswer::Ok;
    }
    void ShowInfoBox(const velk::InfoBoxRequest& request,
                     const std::function<void()>& onLink) override {
        if (real)
            QtDesktop::ShowInfoBox(request, onLink);
    }
    bool StartProcess(const std::string&, const std::vector<std::string>&) override { return true; }
};

// Runs open(), which shows a modal dialog; photographs the dialog and
// closes it.
void CaptureModal(const QString& path, const std::function<void()>& open) {
    QTimer::singleShot(400, [path] {
        QWidget* dialog = QApplication::activeModalWidget();
        if (!dialog) {
            std::cerr << "no dialog for " << path.toStdString() << '\n';
            return;
        }
        dialog->grab().save(path);
        std::cout << path.toStdString() << '\n';
        if (auto* box = qobject_cast<QDialog*>(dialog)) {
            box->reject();
        } else {
            dialog->close();
        }
    });
    open();
}

void Wait(
    int ms, const std::function<bool()>& done = [] { return false; }) {
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms && !done())
        QApplication::processEvents(QEventLoop::AllEvents, 20);
}

// Once the pane has loaded its page and the effect has run for a moment.
void WaitForPane(velk::WizardWindow& window) {
    velk::LivePane* pane = window.Pane();
    if (!pane || pane->isHidden())
        return;
    Wait(15000, [pane] { return !pane->Loading(); });
    bool ready = false;
    for (int i = 0; i < 100 && !ready; ++i) {
        bool answered = false;
        pane->View()->page()->runJavaScript(
            "!!(window.velkfx && velkfx.instances.every(h => h.applet || h.failed))",
            [&](const QVariant& v) {
                ready = v.toBool();
                answered = true;
            });
        Wait(2000, [&] { return answered; });
        if (!ready)
            Wait(50);
    }
    Wait(800);
}

void Save(velk::WizardWindow& window, const QString& path) {
    QApplication::processEvents();
    WaitForPane(window);
    window.grab().save(path);
    std::cout << path.toStdString() << '\n';
}

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    if (argc < 2) {
        std::cerr << "usage: velkjava_screenshots OUT_DIR [KEY...]\n";
        return 2;
    }
    const QString out = QString::fromLocal8Bit(argv[1]);
    QDir().mkpath(out);
    // A settings file and a working copy of the applets of its own, as at a
    // user's first start.
    const velk::UserFilesPaths paths{std::filesystem::path(argv[1]) / "appletw.ini",
                                     velk::InstalledDataDirectory(),
                                     std::filesystem::path(argv[1]) / "data"};
    std::filesystem::remove(paths.settingsFile);
    std::vector<std::string> keys;
    for (int i = 2; i < argc; ++i)
        keys.emplace_back(argv[i]);
    if (keys.empty()) {
        for (const auto& applet : velk::AllApplets())
            keys.emplace_back(applet.key);
    }

    velk::SettingsStore settings(paths.settingsFile);
    if (const auto start = velk::PrepareUserFiles(paths, settings); !start.ok) {
        std::cerr << start.message << '\n';
        return 1;
    }
    QuietDesktop desktop;
    velk::Wizard wizard(settings, desktop, settings.ReadSetting("", "Dir"));
    wizard.Open();
    velk::WizardWindow window(wizard, nullptr, velk::LivePreviewSupport::WebView);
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
            if (wizard.CurrentPageKind() == before)
                break;
        }
        wizard.CurrentPage()->LoadValues(false);
        window.Refresh();
        for (int step = 0; step < 8; ++step) {
            const auto before = wizard.CurrentPageKind();
            wizard.NextStep();
            window.Refresh();
            const auto now = wizard.CurrentPageKind();
            if (now == before)
                break;  // refused, or the publish page again
            Save(window, out + "/" + velk::ToQt(key) + "-" + QString::number(step + 1) + "-" +
                             velk::ToQt(velk::PageKindName(now)).replace(' ', '_') + ".png");
        }
    }
    // The dialogs, each with the real desktop.
    desktop.real = true;
    const QString d = out + "/dialog-";
    CaptureModal(d + "exit.png", [&] { wizard.ConfirmExit(); });
    CaptureModal(d + "refusal.png", [&] {
        desktop.ShowMessage("\"Error ! Field can't be null\"", velk::MessageIcon::Exclamation,
                            velk::MessageButtons::Ok);
    });
    CaptureModal(d + "stop.png", [&] {
        desktop.ShowMessage("Create process failed, verify browser setting",
                            velk::MessageIcon::Stop, velk::MessageButtons::Ok);
    });
    CaptureModal(d + "about.png", [&] { wizard.RunMenuCommand(velk::MenuCommand::About); });
    CaptureModal(d + "browser.png",
                 [&] { wizard.RunMenuCommand(velk::MenuCommand::ChangeBrowser); });
    CaptureModal(d + "custom3d.png", [&] { velk::ShowCustom3dObjectsBox(wizard); });
    CaptureModal(d + "open.png", [&] {
        velk::FileDialogRequest request;
        request.filters = {{"Image file", "*.jpg *.gif"}, {"All files", "*"}};
        desktop.ChooseOpenFile(request);
    });
    CaptureModal(d + "colour.png", [&] { desktop.ChooseColour({255, 200, 0}); });
    if (wizard.CurrentPageKind() == velk::PageKind::Publish) {
        CaptureModal(d + "publish.png", [&] { wizard.NextStep(); });
        CaptureModal(d + "save.png",
                     [&] { wizard.RunMenuCommand(velk::MenuCommand::SaveAllFiles); });
    }

    // The pane holding a refused value back, and the window without it.
    desktop.real = false;
    if (window.Pane()) {
        settings.WriteSetting("", "LastApplet", "FIRE");
        while (wizard.CurrentPageKind() != velk::PageKind::AppletSelection) {
            const auto before = wizard.CurrentPageKind();
            wizard.PreviousStep();
            if (wizard.CurrentPageKind() == before)
                break;
        }
        wizard.CurrentPage()->LoadValues(false);
        wizard.NextStep();
        window.Refresh();
        Save(window, out + "/live-fire.png");
        velk::ControlEvent typed;
        typed.type = velk::ControlEvent::Type::TextEdited;
        typed.id = wizard.CurrentPage()->ControlNamed("cutValue");
        typed.text = "200";
        wizard.HandleEvent(typed);
        window.Refresh();
        window.UpdateLivePreview();
        Save(window, out + "/live-held.png");
        window.LivePreviewAction()->trigger();
        Save(window, out + "/live-off.png");
        window.LivePreviewAction()->trigger();
    }
    return 0;
}
