// The live preview pane measured in the real window with the real web view:
// the time from a field typed on the FIRE page to the effect's first frame
// with the new value on screen (the pause the pane waits for included, and
// without it), the wizard's memory with and without the pane, and the
// processor time it takes while running and while hidden or minimised.
// A timed program that prints its figures. Usage:
//   bench_live_pane [CHANGES]     (offscreen, or under xvfb-run)
#include <dirent.h>
#include <unistd.h>

#include <QApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "core/app/wizard.h"
#include "core/catalog/applet_catalog.h"
#include "core/pages/page_trial.h"
#include "core/settings/settings_location.h"
#include "gui/live_pane.h"
#include "gui/page_view.h"
#include "gui/wizard_window.h"

namespace {

namespace fs = std::filesystem;

template <typename F>
bool WaitUntil(F done, int timeoutMs = 20000) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs)
            return false;
        QApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    return true;
}

// Lets the window run for ms without taking processor time itself (a loop
// of processEvents would spin and be counted as the pane's).
void Idle(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

QVariant RunScript(QWebEnginePage* page, const QString& script) {
    // A late answer must not write into this call's finished frame.
    struct Answer {
        QVariant value;
        bool done = false;
    };
    const auto answer = std::make_shared<Answer>();
    page->runJavaScript(script, [answer](const QVariant& value) {
        answer->value = value;
        answer->done = true;
    });
    WaitUntil([&] { return answer->done; }, 5000);
    return answer->value;
}

// This process and every process it started (the web engine's helpers).
std::vector<int> ProcessTree() {
    std::vector<int> tree{::getpid()};
    for (size_t i = 0; i < tree.size(); ++i) {
        DIR* proc = ::opendir("/proc");
        while (const dirent* entry = proc ? ::readdir(proc) : nullptr) {
            const int pid = std::atoi(entry->d_name);
            if (pid <= 0)
                continue;
            std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
            std::string line;
            std::getline(stat, line);
            const size_t close = line.rfind(')');
            if (close == std::string::npos)
                continue;
            std::istringstream rest(line.substr(close + 2));
            char state;
            int parent;
            rest >> state >> parent;
            if (parent == tree[i])
                tree.push_back(pid);
        }
        if (proc)
            ::closedir(proc);
    }
    return tree;
}

// Kilobytes of a field of /proc/PID/smaps_rollup ("Rss:", "Pss:").
long MemoryField(int pid, const std::string& field) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/smaps_rollup");
    std::string name;
    long kb = 0;
    while (in >> name) {
        if (name == field) {
            in >> kb;
            return kb;
        }
        std::string skip;
        std::getline(in, skip);
    }
    return 0;
}

struct Memory {
    long ownRss = 0, treeRss = 0, treePss = 0;
    int processes = 0;
};

Memory MeasureMemory() {
    Memory memory;
    for (int pid : ProcessTree()) {
        const long rss = MemoryField(pid, "Rss:");
        if (pid == ::getpid())
            memory.ownRss = rss;
        memory.treeRss += rss;
        memory.treePss += MemoryField(pid, "Pss:");
        ++memory.processes;
    }
    return memory;
}

// Processor time (user + system, milliseconds) of the process tree.
double CpuMillis() {
    const double tick = static_cast<double>(::sysconf(_SC_CLK_TCK));
    double total = 0;
    for (int pid : ProcessTree()) {
        std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
        std::string line;
        std::getline(stat, line);
        std::istringstream rest(line.substr(line.rfind(')') + 2));
        std::string field;
        long utime = 0, stime = 0;
        for (int i = 3; i <= 15 && rest >> field; ++i) {
            if (i == 14)
                utime = std::atol(field.c_str());
            if (i == 15)
                stime = std::atol(field.c_str());
        }
        total += (utime + stime) * 1000.0 / tick;
    }
    return total;
}

// The processor's share (percent of one core) the tree takes over ms.
double CpuShare(int ms) {
    const double before = CpuMillis();
    QElapsedTimer clock;
    clock.start();
    Idle(ms);
    return (CpuMillis() - before) * 100.0 / static_cast<double>(clock.elapsed());
}

struct Installation {
    fs::path dir;
    std::string installDir;
};

Installation MakeInstallation() {
    std::string tmpl = (fs::temp_directory_path() / "velklive-XXXXXX").string();
    Installation inst{::mkdtemp(tmpl.data()), {}};
    const fs::path data = velk::InstalledDataDirectory();
    inst.installDir = (inst.dir / "install").string();
    fs::create_directories(inst.installDir);
    fs::copy(data / "Applet", inst.installDir + "/Applet", fs::copy_options::recursive);
    fs::copy_file(data / "appletw.ini", inst.dir / "appletw.ini");
    return inst;
}

struct Window {
    Window(const Installation& inst, bool pane)
        : settings(inst.dir / "appletw.ini"), wizard(settings, desktop, inst.installDir) {
        settings.WriteSetting("", "Dir", inst.installDir);
        settings.WriteSetting("", "LastApplet", "FIRE");
        settings.WriteSetting("", "LivePreview", pane ? "YES" : "NO");
        wizard.Open();
        window = std::make_unique<velk::WizardWindow>(wizard, nullptr,
                                                      velk::LivePreviewSupport::WebView);
        window->show();
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
    }
    velk::SettingsStore settings;
    velk::SilentDesktop desktop;
    velk::Wizard wizard;
    std::unique_ptr<velk::WizardWindow> window;
};

void TypeInto(QLineEdit* box, const QString& text) {
    box->setFocus(Qt::MouseFocusReason);
    box->selectAll();
    for (const QChar ch : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
        QApplication::sendEvent(box, &press);
    }
}

// How many frames the effect of the pane's page has drawn; -1 before it runs.
int FramesDrawn(QWebEnginePage* page) {
    return RunScript(page,
                     "(window.velkfx && velkfx.instances.length && velkfx.instances[0].applet)"
                     " ? velkfx.instances[0].applet.frameCount : -1")
        .toInt();
}

struct Figures {
    std::vector<double> total, decided, loaded, shown;
};

double Median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}
double Worst(const std::vector<double>& v) {
    return v.empty() ? 0 : *std::max_element(v.begin(), v.end());
}

}  // namespace

int main(int argc, char** argv) {
    if (!std::getenv("QT_QPA_PLATFORM") && !std::getenv("DISPLAY"))
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    QApplication app(argc, argv);
    const int changes = argc > 1 ? std::max(2, std::atoi(argv[1])) : 20;
    const Installation inst = MakeInstallation();

    // Without the pane.
    Memory without;
    {
        Window w(inst, false);
        w.window->NextButton()->click();
        Idle(1500);
        without = MeasureMemory();
    }

    Window w(inst, true);
    velk::LivePane* pane = w.window->Pane();
    if (!pane) {
        std::printf("the live preview pane could not start here\n");
        return 1;
    }
    QWebEnginePage* page = pane->View()->page();
    int loads = 0;
    QObject::connect(pane, &velk::LivePane::loaded, [&](bool) { ++loads; });
    w.window->NextButton()->click();
    WaitUntil([&] { return FramesDrawn(page) > 2; });
    auto* box = qobject_cast<QLineEdit*>(
        w.window->CurrentPageView()->WidgetFor(w.wizard.CurrentPage()->ControlNamed("cutValue")));

    // A changed value to its first frame on screen: the frame after the
    // first with the new value is drawn once the first has been shown.
    Figures typed, direct;
    for (int i = 0; i < changes; ++i) {
        for (bool debounced : {true, false}) {
            Figures& f = debounced ? typed : direct;
            const QString value = QString::number(10 + (i * 2 + (debounced ? 0 : 1)) % 20);
            const int loadsBefore = loads;
            QElapsedTimer clock;
            clock.start();
            if (debounced) {
                TypeInto(box, value);
            } else {
                // The same change, followed at once (no pause waited for).
                velk::ControlEvent event;
                event.type = velk::ControlEvent::Type::TextEdited;
                event.id = w.wizard.CurrentPage()->ControlNamed("cutValue");
                event.text = value.toStdString();
                w.wizard.HandleEvent(event);
                w.window->Refresh();
                QElapsedTimer decide;
                decide.start();
                w.window->UpdateLivePreview();
                f.decided.push_back(decide.nsecsElapsed() / 1e6);
            }
            if (!WaitUntil([&] { return loads > loadsBefore; }))
                std::printf("change %d: no page loaded\n", i);
            f.loaded.push_back(clock.nsecsElapsed() / 1e6);
            WaitUntil([&] { return FramesDrawn(page) >= 2; });
            f.shown.push_back(clock.nsecsElapsed() / 1e6);
            Idle(200);
        }
    }
    std::printf("live preview, FIRE page, %d changes each (milliseconds, median / worst):\n",
                changes);
    std::printf(
        "  typed, pane waits for the pause: page loaded %.0f / %.0f, new frame on screen "
        "%.0f / %.0f\n",
        Median(typed.loaded), Worst(typed.loaded), Median(typed.shown), Worst(typed.shown));
    std::printf(
        "  followed at once: core decision %.2f / %.2f, page loaded %.0f / %.0f, new "
        "frame on screen %.0f / %.0f\n",
        Median(direct.decided), Worst(direct.decided), Median(direct.loaded), Worst(direct.loaded),
        Median(direct.shown), Worst(direct.shown));

    const Memory with = MeasureMemory();
    std::printf(
        "memory (MB): without the pane: wizard %.1f (RSS); with the pane: wizard %.1f, "
        "with its %d web engine processes %.1f RSS, %.1f PSS\n",
        without.ownRss / 1024.0, with.ownRss / 1024.0, with.processes - 1, with.treeRss / 1024.0,
        with.treePss / 1024.0);

    const double running = CpuShare(3000);
    w.window->LivePreviewAction()->trigger();  // off
    Idle(500);
    const double hidden = CpuShare(3000);
    w.window->LivePreviewAction()->trigger();  // on again
    Idle(500);
    w.window->showMinimized();
    Idle(500);
    const double minimised = CpuShare(3000);
    std::printf(
        "processor (%% of one core, wizard and web engine): FIRE running %.1f, pane "
        "hidden %.1f, window minimised %.1f%s\n",
        running, hidden, minimised,
        w.window->isMinimized() ? "" : " (this platform does not minimise)");
    w.window.reset();
    fs::remove_all(inst.dir);
    return 0;
}
