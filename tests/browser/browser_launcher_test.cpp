/*
 * Tests BrowserLauncher, which opens a page either by asking a running browser over DDE or by
 * starting a process. Between launches it keeps a DDE instance, a conversation and a browser
 * window handle. World joins a settings file holding the Browser key with scripted DDE, shell and
 * desktop fakes, and the cases compare against the logs those fakes keep. The table test reaches
 * an earlier state through real launches, then checks one launch's DDE calls, started process,
 * result, state and raised windows. The other tests follow one launcher across several launches,
 * check the default-browser opener and check dropping with nothing held.
 */
#include <gtest/gtest.h>

#include <optional>
#include <set>

#include "core/browser/browser_launcher.h"
#include "support/scripted_browser.h"
#include "support/scripted_desktop.h"
#include "support/temp_dir.h"

namespace velk {
namespace {

using test::ScriptedBrowserShell;
using test::ScriptedDdeClient;
using test::ScriptedDesktop;
using test::TempDir;
using test::WriteFile;

using Strings = std::vector<std::string>;

const std::string kPage = "/home/ann/My Site/fire/preview.html";
const std::string kNetscape = "/opt/Netscape Communicator/netscape";
const std::string kIexplore = "C:/Program Files/Internet Explorer/IExplore.exe";
const std::string kFirefox = "/usr/bin/firefox";
// The request items the scripted DDE expects for the page. One service gets the quoted page
// followed by further fields; the other gets the quoted page alone.
const std::string kNetscapeItem = "\"" + kPage + "\",,0xFFFFFFFF,0,,,";
const std::string kIexploreItem = "\"" + kPage + "\"";

// What the launcher holds before the launch under test, reached by earlier
// launches with a Netscape browser.
enum class Earlier {
    Fresh,
    Connected,            // a launch found Netscape running: instance 1, conversation 7
    WindowOnly,           // a launch started Netscape, whose window 42 was found
    ConnectedWithWindow,  // then a launch found it running: instance 2, conversation 7
};

// Fields a row leaves out keep their defaults: a fresh launcher, no DDE service running, an HTML
// program set, a process that starts, working DDE, and an expected success with an empty state.
struct Case {
    const char* name;
    std::optional<std::string> browser;  // nullopt: no `Browser` key
    std::set<std::string> running = {};
    Earlier earlier = Earlier::Fresh;
    // Expected: the DDE calls, the process started, the result and the state.
    Strings dde = {};
    std::optional<std::string> program = {};  // the args are always the page alone
    bool result = true;
    // Compared whole against State() and written as {instance, conversation, window}. For example,
    // {2, 7, 42} follows a start that found window 42 and a later connect on the second instance.
    BrowserLauncherState state = {};
    std::vector<WindowHandle> raised = {};
    // Further conditions of the launch.
    std::optional<std::string> htmlProgram = std::string("xdg-open");
    std::vector<TopLevelWindow> windows = {};
    bool processStarts = true;
    bool ddeFails = false;
    std::string page = kPage;
};

// A launcher with its settings file, desktop, DDE world and shell.
struct World {
    // nullopt writes the section without the key, so a missing setting and an empty value are
    // tested apart.
    void SetBrowser(const std::optional<std::string>& browser) {
        WriteFile(dir / "appletw.ini",
                  browser ? "[Application]\nBrowser=" + *browser + "\n" : "[Application]\n");
    }
    bool Launch(const std::string& page = kPage) {
        return launcher.LaunchBrowser(store, desktop, "/inst", page);
    }
    // Reach runs the launches that lead to an earlier state. It then clears the fakes' logs,
    // running services, processes and raised windows so that only the launch under test is
    // recorded. The launcher keeps its state.
    void Reach(Earlier earlier) {
        SetBrowser(kNetscape);
        if (earlier == Earlier::WindowOnly || earlier == Earlier::ConnectedWithWindow) {
            // No service runs here, so this launch starts a process; the window found afterwards
            // becomes handle 42.
            shell.windows = {{42, false, "Netscape - [Velk Java]"}};
            ASSERT_TRUE(Launch());
            shell.windows.clear();
        }
        if (earlier == Earlier::Connected || earlier == Earlier::ConnectedWithWindow) {
            // With the service running, the launch connects over DDE. For ConnectedWithWindow this
            // is the second Initialize, hence instance 2.
            dde.running = {"NETSCAPE"};
            ASSERT_TRUE(Launch());
        }
        dde.log.clear();
        dde.running.clear();
        desktop.processes.clear();
        shell.raised.clear();
    }

    TempDir dir;
    SettingsStore store{dir / "appletw.ini"};
    ScriptedDesktop desktop;
    ScriptedDdeClient dde;
    ScriptedBrowserShell shell;
    // The launcher holds the DDE client and shell; the settings store and desktop are passed to
    // each launch.
    BrowserLauncher launcher{dde, shell};
};

TEST(BrowserLauncher, StateMachine) {
    // 300 characters: short enough for a DDE request item, but too long for a command line of at
    // most 259.
    const std::string longPage = "/" + std::string(299, 'p');
    // 490 characters: with its quotes and trailing fields the item reaches 509, over the 499 a
    // request may carry.
    const std::string tooLongForRequest = "/" + std::string(489, 'p');
    // clang-format off
    const Case cases[] = {
        {.name = "default browser is the desktop's HTML program",
         .browser = "Default browser", .dde = {}, .program = "xdg-open"},
        {.name = "default browser that is Internet Explorer tries DDE first",
         .browser = "Default browser",
         .dde = {"Initialize", "Connect IEXPLORE WWW_OpenURL", "Uninitialize 1"},
         .program = "C:/PROGRA~1/iexplore.exe",
         .htmlProgram = "C:/PROGRA~1/iexplore.exe"},
        {.name = "no program for HTML documents",
         .browser = "Default browser", .dde = {}, .program = {}, .result = false,
         .htmlProgram = std::nullopt},
        {.name = "Netscape not running is started",
         .browser = kNetscape,
         .dde = {"Initialize", "Connect NETSCAPE WWW_OpenURL", "Uninitialize 1"},
         .program = kNetscape},
        {.name = "running Netscape gets the page by DDE",
         .browser = kNetscape, .running = {"NETSCAPE"},
         .dde = {"Initialize", "Connect NETSCAPE WWW_OpenURL", "Request 7 " + kNetscapeItem},
         .program = {}, .state = {1, 7, 0}},
        {.name = "held conversation is reused",
         .browser = kNetscape, .running = {"NETSCAPE"}, .earlier = Earlier::Connected,
         .dde = {"Request 7 " + kNetscapeItem}, .program = {}, .state = {1, 7, 0}},
        {.name = "remembered window is raised after a DDE hand-over",
         .browser = kNetscape, .running = {"NETSCAPE"}, .earlier = Earlier::ConnectedWithWindow,
         .dde = {"Request 7 " + kNetscapeItem}, .program = {}, .state = {2, 7, 42},
         .raised = {42}},
        {.name = "browser closed since: DDE dropped and browser started",
         .browser = kNetscape, .earlier = Earlier::Connected,
         .dde = {"Request 7 " + kNetscapeItem, "Disconnect 7", "Uninitialize 1"},
         .program = kNetscape},
        {.name = "browser closed since: the remembered window stays",
         .browser = kNetscape, .earlier = Earlier::ConnectedWithWindow,
         .dde = {"Request 7 " + kNetscapeItem, "Disconnect 7", "Uninitialize 2"},
         .program = kNetscape, .state = {0, 0, 42}},
        {.name = "Internet Explorer gets the quoted path",
         .browser = kIexplore, .running = {"IEXPLORE"},
         .dde = {"Initialize", "Connect IEXPLORE WWW_OpenURL", "Request 7 " + kIexploreItem},
         .program = {}, .state = {1, 7, 0}},
        {.name = "both names in the path mean Netscape",
         .browser = "/opt/netscape/iexplore", .running = {"NETSCAPE", "IEXPLORE"},
         .dde = {"Initialize", "Connect NETSCAPE WWW_OpenURL", "Request 7 " + kNetscapeItem},
         .program = {}, .state = {1, 7, 0}},
        {.name = "held conversation serves another service's request",
         .browser = kIexplore, .running = {"NETSCAPE"}, .earlier = Earlier::Connected,
         .dde = {"Request 7 " + kIexploreItem}, .program = {}, .state = {1, 7, 0}},
        {.name = "other browser: no DDE, a process every time",
         .browser = kFirefox, .running = {"NETSCAPE"}, .dde = {}, .program = kFirefox},
        {.name = "other browser drops a held conversation",
         .browser = kFirefox, .running = {"NETSCAPE"}, .earlier = Earlier::Connected,
         .dde = {"Disconnect 7", "Uninitialize 1"}, .program = kFirefox},
        {.name = "missing setting fails after dropping DDE",
         .browser = std::nullopt, .earlier = Earlier::Connected,
         .dde = {"Disconnect 7", "Uninitialize 1"}, .program = {}, .result = false},
        {.name = "empty setting fails",
         .browser = "", .dde = {}, .program = {}, .result = false},
        {.name = "process that cannot be started fails",
         .browser = kFirefox, .dde = {}, .program = kFirefox, .result = false,
         .processStarts = false},
        {.name = "DDE unavailable: the browser is started",
         .browser = kNetscape, .running = {"NETSCAPE"}, .dde = {"Initialize"},
         .program = kNetscape, .ddeFails = true},
        {.name = "first top-level Netscape window is remembered",
         .browser = kNetscape,
         .dde = {"Initialize", "Connect NETSCAPE WWW_OpenURL", "Uninitialize 1"},
         .program = kNetscape, .state = {0, 0, 3},
         .windows = {{1, true, "Netscape"}, {2, false, "netscape"}, {3, false, "Home - Netscape"},
                     {4, false, "Netscape"}}},
        {.name = "Internet Explorer window is remembered",
         .browser = kFirefox, .dde = {}, .program = kFirefox, .state = {0, 0, 6},
         .windows = {{6, false, "Home - Microsoft Internet Explorer"}}},
        {.name = "no matching window keeps the remembered one",
         .browser = kFirefox, .earlier = Earlier::WindowOnly, .dde = {}, .program = kFirefox,
         .state = {0, 0, 42}, .windows = {{5, false, "Mozilla Firefox"}}},
        {.name = "title read up to 255 characters",
         .browser = kFirefox, .dde = {}, .program = kFirefox,
         .windows = {{7, false, std::string(250, 'x') + "Netscape"}}},
        {.name = "long page by DDE",
         .browser = kNetscape, .running = {"NETSCAPE"},
         .dde = {"Initialize", "Connect NETSCAPE WWW_OpenURL",
                 "Request 7 \"" + longPage + "\",,0xFFFFFFFF,0,,,"},
         .program = {}, .state = {1, 7, 0}, .page = longPage},
        {.name = "command line over 259 characters is refused",
         .browser = kFirefox, .dde = {}, .program = {}, .result = false, .page = longPage},
        {.name = "request item over 499 characters is not sent",
         .browser = kNetscape, .running = {"NETSCAPE"},
         .dde = {"Initialize", "Connect NETSCAPE WWW_OpenURL", "Disconnect 7", "Uninitialize 1"},
         .program = {}, .result = false, .page = tooLongForRequest},
    };
    // clang-format on
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each row gets a new World, so no state carries over between rows.
        World w;
        w.Reach(c.earlier);
        // Written after Reach, which had set its own browser path.
        w.SetBrowser(c.browser);
        w.dde.running = c.running;
        w.dde.initializeFails = c.ddeFails;
        w.shell.htmlProgram = c.htmlProgram;
        w.shell.windows = c.windows;
        w.desktop.processesStart = c.processStarts;

        EXPECT_EQ(w.Launch(c.page), c.result);
        EXPECT_EQ(w.dde.log, c.dde);
        // When a program is expected, exactly one process must start with the page as its only
        // argument, even where the launch then fails because the process cannot start.
        if (c.program) {
            ASSERT_EQ(w.desktop.processes.size(), 1u);
            EXPECT_EQ(w.desktop.processes[0].program, *c.program);
            EXPECT_EQ(w.desktop.processes[0].args, Strings{c.page});
        } else {
            EXPECT_TRUE(w.desktop.processes.empty());
        }
        EXPECT_EQ(w.launcher.State(), c.state);
        EXPECT_EQ(w.shell.raised, c.raised);
        // Every wait the DDE fake recorded must use 1000.
        for (int timeout : w.dde.timeouts)
            EXPECT_EQ(timeout, 1000);
    }
}

TEST(BrowserLauncher, DefaultBrowserIsFoundForTheInstructionsFile) {
    World w;
    w.SetBrowser("Default browser");
    ASSERT_TRUE(w.Launch());
    // For the default browser, the shell is asked about the install folder's Applet/help.html
    // rather than about the page.
    EXPECT_EQ(w.shell.documents, Strings{"/inst/Applet/help.html"});
    // Only the exact text means the default browser.
    for (const char* browser : {"default browser", "Default browsers"}) {
        SCOPED_TRACE(browser);
        w.desktop.processes.clear();
        w.SetBrowser(browser);
        w.Launch();
        ASSERT_EQ(w.desktop.processes.size(), 1u);
        EXPECT_EQ(w.desktop.processes[0].program, browser);
    }
}

// A browser started by one preview serves the next ones until it is closed.
TEST(BrowserLauncher, BrowserLifetimeAcrossPreviews) {
    World w;
    w.SetBrowser(kNetscape);
    // No service runs yet, so the first launch starts a process and remembers the window it finds,
    // 42.
    w.shell.windows = {{42, false, "Netscape"}};
    ASSERT_TRUE(w.Launch());
    EXPECT_EQ(w.desktop.processes.size(), 1u);
    EXPECT_EQ(w.launcher.State(), (BrowserLauncherState{0, 0, 42}));

    w.dde.running = {"NETSCAPE"};  // the browser it started runs now
    // Both launches go over DDE. The first connects on instance 2, conversation 7, and the second
    // reuses them; each one raises window 42.
    ASSERT_TRUE(w.Launch());
    ASSERT_TRUE(w.Launch("/inst/Applet/index.html"));
    EXPECT_EQ(w.desktop.processes.size(), 1u);
    EXPECT_EQ(w.shell.raised, (std::vector<WindowHandle>{42, 42}));
    EXPECT_EQ(w.dde.log.back(), "Request 7 \"/inst/Applet/index.html\",,0xFFFFFFFF,0,,,");
    EXPECT_EQ(w.launcher.State(), (BrowserLauncherState{2, 7, 42}));

    w.dde.running.clear();  // closed by the user
    // The request on the held conversation fails, so it is dropped and a second process is
    // started, while window 42 stays remembered.
    ASSERT_TRUE(w.Launch());
    EXPECT_EQ(w.desktop.processes.size(), 2u);
    EXPECT_EQ(w.launcher.State(), (BrowserLauncherState{0, 0, 42}));
}

// The desktop's opener is started at once; that it found no browser shows
// only in its exit status, later. A named browser's start is all there is.
TEST(BrowserLauncher, DefaultBrowsersOpenerThatFindsNoBrowserIsTold) {
    for (const bool isDefault : {true, false}) {
        SCOPED_TRACE(isDefault ? "default browser" : "named browser");
        World w;
        w.SetBrowser(isDefault ? "Default browser" : kFirefox);
        // The opener's failure shows only later, so Launch still returns true. Only the
        // default-browser path turns that failure into a stop message.
        w.desktop.openersFail = true;
        EXPECT_TRUE(w.Launch());
        ASSERT_EQ(w.desktop.processes.size(), 1u);
        if (isDefault) {
            ASSERT_EQ(w.desktop.messages.size(), 1u);
            EXPECT_EQ(w.desktop.messages[0].text, "Create process failed, verify browser setting");
            EXPECT_EQ(w.desktop.messages[0].icon, MessageIcon::Stop);
        } else {
            EXPECT_TRUE(w.desktop.messages.empty());
        }
    }
}

TEST(BrowserLauncher, DropWithoutDdeDoesNothing) {
    World w;
    // With nothing held, dropping makes no DDE call and succeeds, and a request fails without
    // calling the DDE client.
    EXPECT_TRUE(w.launcher.DropBrowserDde());
    EXPECT_TRUE(w.dde.log.empty());
    EXPECT_FALSE(w.launcher.RequestOpenUrl("NETSCAPE", kPage));
    EXPECT_TRUE(w.dde.log.empty());
}

}  // namespace
}  // namespace velk
