#pragma once

// A wizard window with its live preview pane on a private installation,
// and what tests need to watch the pane: waiting for its page and effect,
// and grabbing its picture.

#include <gtest/gtest.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>

#include "core/app/wizard.h"
#include "core/catalog/applet_catalog.h"
#include "gui/live_pane.h"
#include "gui/page_view.h"
#include "gui/wizard_window.h"
#include "support/scripted_desktop.h"
#include "support/temp_dir.h"

namespace velk::test {

// Runs the event loop until done() or timeout; true when done.
template <typename F>
bool WaitUntil(F done, int timeoutMs = 15000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Runs a script in the pane's page and returns its result.
inline QVariant RunScript(QWebEnginePage* page, const QString& script, int timeoutMs = 5000) {
    // The answer may come after the wait gave up (a busy machine): it then
    // lands in state this call no longer reads, never in a finished frame.
    struct Answer {
        QVariant value;
        bool done = false;
    };
    const auto answer = std::make_shared<Answer>();
    page->runJavaScript(script, [answer](const QVariant& value) {
        answer->value = value;
        answer->done = true;
    });
    WaitUntil([&] { return answer->done; }, timeoutMs);
    return answer->value;
}

// The effects the script runtime has: the class names it registers.
inline bool RuntimeHas(std::string_view key) {
    const std::filesystem::path runtime = std::filesystem::path(VELK_STAGED_DATA_DIR) / "Applet" /
                                          std::string(FindApplet(key)->folder) / "velkfx.js";
    std::string className = MainClassName(key);
    className = className.substr(0, className.find('.'));
    return ReadFile(runtime).find("effects." + className + " =") != std::string::npos;
}

class LiveWindow {
  public:
    // The installed settings and the applet folders of keys, copied.
    explicit LiveWindow(const std::vector<std::string>& keys, const char* lastApplet) {
        const std::filesystem::path staged = VELK_STAGED_DATA_DIR;
        installDir_ = (dir_ / "install").string();
        for (const std::string& key : keys) {
            const std::string folder(FindApplet(key)->folder);
            std::filesystem::create_directories(installDir_ + "/Applet");
            std::filesystem::copy(staged / "Applet" / folder, installDir_ + "/Applet/" + folder,
                                  std::filesystem::copy_options::recursive);
        }
        std::filesystem::copy_file(staged / "appletw.ini", dir_ / "appletw.ini");
        settings_ = std::make_unique<SettingsStore>(dir_ / "appletw.ini");
        settings_->WriteSetting("", "Dir", installDir_);
        settings_->WriteSetting("", "LastApplet", lastApplet);
        wizard_ = std::make_unique<Wizard>(*settings_, desktop_, installDir_);
        wizard_->Open();
        window_ = std::make_unique<WizardWindow>(*wizard_, nullptr, LivePreviewSupport::WebView);
        // The pane's first page is on its way.
        if (pane())
            arm();
        window_->show();
        window_->activateWindow();
        QApplication::setActiveWindow(window_.get());
        QApplication::processEvents();
    }

    Wizard& wizard() { return *wizard_; }
    WizardWindow& window() { return *window_; }
    SettingsStore& settings() { return *settings_; }
    ScriptedDesktop& desktop() { return desktop_; }
    const std::string& installDir() const { return installDir_; }
    const std::filesystem::path& dir() const { return dir_.path(); }
    LivePane* pane() { return window_->Pane(); }

    // Waits for the pane's next page to load and its effect to start: the
    // first page, or the one after the action that arm() came before.
    void arm() {
        QObject::disconnect(loadWatch_);
        loads_.clear();
        loadWatch_ =
            QObject::connect(pane(), &LivePane::loaded, [this](bool ok) { loads_.push_back(ok); });
    }
    bool waitLoaded(int timeoutMs = 20000) {
        if (!WaitUntil([&] { return !loads_.empty(); }, timeoutMs))
            return false;
        const bool ok = loads_.front();
        loads_.pop_front();
        return ok && WaitUntil(
                         [&] {
                             return RunScript(pane()->View()->page(),
                                              "!!(window.velkfx && velkfx.instances.length && "
                                              "velkfx.instances.every(h => h.applet || h.failed))")
                                 .toBool();
                         },
                         timeoutMs);
    }
    // No page load within ms (a refused value, unchanged values).
    bool staysLoaded(int ms) {
        return !WaitUntil([&] { return !loads_.empty(); }, ms);
    }

    // The pane's picture once it holds still (the effects draw one still
    // frame: the tests run with reduced motion).
    QImage stillPicture() {
        // First the page paints twice more, so a resize or a new frame has
        // reached the screen; then the picture must hold for three grabs in
        // a row: on a busy machine one quiet moment is not yet stillness.
        QWebEnginePage* page = pane()->View()->page();
        RunScript(page,
                  "window.velkfxPainted = false; requestAnimationFrame(() => "
                  "requestAnimationFrame(() => { window.velkfxPainted = true; }))");
        WaitUntil([&] { return RunScript(page, "window.velkfxPainted === true").toBool(); }, 5000);
        QImage now = pane()->View()->grab().toImage();
        int same = 0;
        for (int i = 0; i < 100 && same < 3; ++i) {
            WaitUntil([] { return false; }, 80);
            const QImage next = pane()->View()->grab().toImage();
            same = next == now ? same + 1 : 0;
            now = next;
        }
        return now;
    }

    QWidget* widget(std::string_view name) {
        const ControlId id = wizard_->CurrentPage()->ControlNamed(name);
        return window_->CurrentPageView()->WidgetFor(id);
    }
    // Replaces a box's text key by key, as the user types.
    void typeInto(std::string_view name, const QString& text) {
        auto* box = qobject_cast<QLineEdit*>(widget(name));
        ASSERT_NE(box, nullptr) << name;
        box->setFocus(Qt::MouseFocusReason);
        box->selectAll();
        if (text.isEmpty()) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_Backspace, Qt::NoModifier);
            QApplication::sendEvent(box, &press);
        }
        for (const QChar ch : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(box, &press);
        }
    }

  private:
    TempDir dir_;
    std::string installDir_;
    std::unique_ptr<SettingsStore> settings_;
    ScriptedDesktop desktop_;
    std::unique_ptr<Wizard> wizard_;
    std::unique_ptr<WizardWindow> window_;
    QMetaObject::Connection loadWatch_;
    std::deque<bool> loads_;
};

}  // namespace velk::test
