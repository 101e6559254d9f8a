// The wizard's menu commands, help texts, information boxes and the browser
// behind them, on a private installation.

#include <filesystem>

#include "core/app/wizard.h"
#include "core/pages/info_box.h"
#include "pages/page_fixture.h"

namespace velk {
namespace {

using test::PageFixture;
using test::ReadFile;
using test::WriteFile;
using Strings = std::vector<std::string>;

// The text shown, with the Stop icon, when a browser launch fails and the command reports it.
constexpr const char* kFailed = "Create process failed, verify browser setting";

// Every test starts from the shipped data, with the browser set to a fixed program path so
// launches can be compared as plain strings.
class MenuCommandsTest : public PageFixture {
  protected:
    MenuCommandsTest() {
        InstallShippedData();
        settings.WriteSetting("", "Browser", "/usr/bin/firefox");
        wizard = std::make_unique<Wizard>(settings, desktop, installDir);
    }

    // The wizard opens at the applet named by LastApplet, so this must be written before Open.
    void StartWith(const char* key) {
        settings.WriteSetting("", "LastApplet", key);
        wizard->Open();
    }
    // Steps forward at most 8 times, then asserts arrival; a page that is never reached fails here
    // instead of looping forever.
    void WalkTo(PageKind kind) {
        for (int i = 0; i < 8 && wizard->CurrentPageKind() != kind; ++i)
            wizard->NextStep();
        ASSERT_EQ(wizard->CurrentPageKind(), kind);
    }
    // What was started last, as "program arg".
    std::string Started() {
        // Started() returns the last recorded launch as the program followed by each argument,
        // separated by spaces, or "(nothing)" when no process was recorded.
        if (desktop.processes.empty())
            return "(nothing)";
        const auto& p = desktop.processes.back();
        std::string line = p.program;
        for (const std::string& arg : p.args)
            line += " " + arg;
        return line;
    }
    std::string Applets() { return installDir + "/Applet"; }

    std::unique_ptr<Wizard> wizard;
};

// Plain-text help goes through xdg-open, while HTML pages go to the configured browser. Each case
// clears the recorded processes first, so it must start exactly one.
TEST_F(MenuCommandsTest, HelpEntriesOpenTheirTexts) {
    StartWith("PLASMA");
    WalkTo(PageKind::Plasma);
    struct Case {
        MenuCommand command;
        std::string started;
    } cases[] = {
        {MenuCommand::AppletInfo, "xdg-open " + Applets() + "/plasma/fxplasma.txt"},
        {MenuCommand::Instructions, "/usr/bin/firefox " + Applets() + "/help.html"},
        {MenuCommand::ScrolltextParameters, "xdg-open " + Applets() + "/scrtext.txt"},
        {MenuCommand::CompatibilityParameters, "xdg-open " + Applets() + "/compat.txt"},
        {MenuCommand::HomePage, "/usr/bin/firefox " + Applets() + "/home.html"},
        {MenuCommand::Copyright, "xdg-open " + Applets() + "/copyright.txt"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.started);
        desktop.processes.clear();
        // RunMenuCommand returns false for every one of these help commands.
        EXPECT_FALSE(wizard->RunMenuCommand(c.command));
        EXPECT_EQ(desktop.processes.size(), 1u);
        EXPECT_EQ(Started(), c.started);
    }
    EXPECT_TRUE(desktop.messages.empty());
    // About opens no process; the scripted desktop only counts it as an about box.
    wizard->RunMenuCommand(MenuCommand::About);
    EXPECT_EQ(desktop.aboutBoxes, 1);
}

// Topic names reach files per applet: PLASMA opens fxplasma.txt and MANDEL opens a file in the
// mandel2 folder, so names do not map one to one onto files.
TEST_F(MenuCommandsTest, OpenHelpTextPerTopic) {
    StartWith("FIRE");
    struct Case {
        const char* name;
        std::string started;
    } cases[] = {
        {"topic_scrtext", "xdg-open " + Applets() + "/scrtext.txt"},
        {"compat", "xdg-open " + Applets() + "/compat.txt"},
        {"copyright", "xdg-open " + Applets() + "/copyright.txt"},
        {"instruction", "/usr/bin/firefox " + Applets() + "/help.html"},
        {"FIRE", "xdg-open " + Applets() + "/fire/FIRE.TXT"},
        {"PLASMA", "xdg-open " + Applets() + "/plasma/fxplasma.txt"},
        {"MANDEL", "xdg-open " + Applets() + "/mandel2/MANDEL.TXT"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_TRUE(wizard->OpenHelpText(c.name));
        EXPECT_EQ(Started(), c.started);
    }
    // Only the instructions depend on the start: they go to the browser.
    desktop.processesStart = false;
    EXPECT_TRUE(wizard->OpenHelpText("copyright"));
    // A failed instructions launch returns false but shows no message box.
    EXPECT_FALSE(wizard->OpenHelpText("instruction"));
    EXPECT_TRUE(desktop.messages.empty());
}

// With an empty Browser setting nothing is started at all. Instructions fail silently, while the
// home page reports kFailed with the Stop icon.
TEST_F(MenuCommandsTest, FailedBrowserIsToldForHomePageOnly) {
    StartWith("FIRE");
    settings.WriteSetting("", "Browser", "");
    wizard->RunMenuCommand(MenuCommand::Instructions);
    EXPECT_TRUE(desktop.messages.empty());
    wizard->RunMenuCommand(MenuCommand::HomePage);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, kFailed);
    EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Stop);
    EXPECT_TRUE(desktop.processes.empty());
}

// click() looks up a button by its caption on the current page's model and sends an event carrying
// that control's id. It fails the test if no such button exists.
TEST_F(MenuCommandsTest, PreviewCommandsShowTheirPagesOrTellTheFailure) {
    StartWith("FIRE");
    auto click = [&](const char* caption) {
        for (const Control& control : wizard->CurrentPage()->Model().Controls()) {
            if (control.kind == ControlKind::Button && control.caption == caption) {
                ControlEvent event;
                event.id = control.id;
                wizard->HandleEvent(event);
                return;
            }
        }
        FAIL() << "no button " << caption;
    };
    click("Applet preview...");
    EXPECT_EQ(Started(), "/usr/bin/firefox " + Applets() + "/fire/" + DemoPageName("FIRE"));
    click("Preview all...");
    EXPECT_EQ(Started(), "/usr/bin/firefox " + Applets() + "/index.html");
    // Preview needs the next page. It writes preview.html into the applet folder before handing
    // that path to the browser.
    wizard->NextStep();
    wizard->Preview();
    EXPECT_EQ(Started(), "/usr/bin/firefox " + Applets() + "/fire/preview.html");
    EXPECT_TRUE(std::filesystem::exists(Applets() + "/fire/preview.html"));
    EXPECT_TRUE(desktop.messages.empty());

    // With launches failing, the wizard's Preview and the Publish page's "Preview..." button each
    // report kFailed once, for two messages in all.
    desktop.processesStart = false;
    wizard->Preview();
    WalkTo(PageKind::Publish);
    click("Preview...");
    ASSERT_EQ(desktop.messages.size(), 2u);
    for (const auto& message : desktop.messages) {
        EXPECT_EQ(message.text, kFailed);
        EXPECT_EQ(message.icon, MessageIcon::Stop);
    }
}

// The launcher is given each path as one argument, blanks and all.
TEST_F(MenuCommandsTest, PathsWithBlanksReachTheBrowserWhole) {
    // The install path contains blanks. "Default browser" routes the launch through xdg-open
    // rather than a named program.
    Wizard spaced(settings, desktop, "/srv/My Web Tools/velk java");
    settings.WriteSetting("", "Browser", "Default browser");
    EXPECT_TRUE(spaced.OpenHelpText("instruction"));
    ASSERT_EQ(desktop.processes.size(), 1u);
    EXPECT_EQ(desktop.processes[0].program, "xdg-open");
    EXPECT_EQ(desktop.processes[0].args, Strings{"/srv/My Web Tools/velk java/Applet/help.html"});
    // This desktop offers no DDE: nothing is held between launches.
    EXPECT_EQ(spaced.Launcher().State(), BrowserLauncherState{});
}

TEST_F(MenuCommandsTest, ChangeBrowserWritesTheChosenText) {
    StartWith("FIRE");
    EXPECT_EQ(wizard->BrowserText(), "/usr/bin/firefox");
    wizard->RunMenuCommand(MenuCommand::ChangeBrowser);  // no dialog given: nothing
    EXPECT_EQ(Read("", "Browser"), "/usr/bin/firefox");

    // The user clears the field, is refused, finds a program and confirms.
    Strings opened;
    wizard->SetBrowserDialog([&](const std::string& text, Desktop& d) {
        opened.push_back(text);
        BrowserDialogModel dialog(text);
        dialog.SetSystemDefault(true);
        dialog.SetSystemDefault(false);
        EXPECT_FALSE(dialog.Accept(d));
        dialog.Find(d);
        EXPECT_TRUE(dialog.Accept(d));
        return std::optional<std::string>(dialog.Text());
    });
    desktop.openFiles = {"/opt/Netscape Communicator/netscape"};
    wizard->RunMenuCommand(MenuCommand::ChangeBrowser);
    EXPECT_EQ(Read("", "Browser"), "/opt/Netscape Communicator/netscape");
    EXPECT_EQ(wizard->BrowserText(), "/opt/Netscape Communicator/netscape");
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, "You must first selected a browser");

    // The next opening starts from the remembered text; Cancel changes nothing.
    wizard->SetBrowserDialog([&](const std::string& text, Desktop&) {
        opened.push_back(text);
        return std::optional<std::string>();
    });
    const std::string before = ReadFile(dir / "appletw.ini");
    wizard->RunMenuCommand(MenuCommand::ChangeBrowser);
    EXPECT_EQ(opened, (Strings{"/usr/bin/firefox", "/opt/Netscape Communicator/netscape"}));
    EXPECT_EQ(ReadFile(dir / "appletw.ini"), before);
    EXPECT_EQ(wizard->BrowserText(), "/opt/Netscape Communicator/netscape");
}

// The path is 5 + 120 + 8 = 133 characters. The wizard keeps all of it, but the setting reads back
// as its first 99 characters, and the home page launch uses that shortened value.
TEST_F(MenuCommandsTest, LongBrowserPathIsWrittenButReadBackCut) {
    StartWith("FIRE");
    const std::string path = "/opt/" + std::string(120, 'b') + "/browser";
    wizard->SetBrowserDialog(
        [&](const std::string&, Desktop&) { return std::optional<std::string>(path); });
    wizard->RunMenuCommand(MenuCommand::ChangeBrowser);
    EXPECT_EQ(wizard->BrowserText(), path);
    EXPECT_EQ(Read("", "Browser"), path.substr(0, 99));
    wizard->RunMenuCommand(MenuCommand::HomePage);
    EXPECT_EQ(Started(), path.substr(0, 99) + " " + Applets() + "/home.html");
}

// Before the Publish page, Save all is disabled and running it opens no file dialog. On Publish it
// asks for a file ending in .html and copies the page, the runtime files, the scroll text and its
// data script beside the chosen file.
TEST_F(MenuCommandsTest, SaveAllFilesOnlyOnThePublishPage) {
    StartWith("FIRE");
    for (PageKind kind : {PageKind::AppletSelection, PageKind::Fire, PageKind::ScrollText,
                          PageKind::Compatibility, PageKind::Link}) {
        SCOPED_TRACE(PageKindName(kind));
        WalkTo(kind);
        EXPECT_FALSE(wizard->Chrome().saveAllEnabled);
        wizard->RunMenuCommand(MenuCommand::SaveAllFiles);
        EXPECT_TRUE(desktop.fileDialogs.empty());
    }
    WalkTo(PageKind::Publish);
    EXPECT_TRUE(wizard->Chrome().saveAllEnabled);
    for (const char* name : {"fxfire.class", "fxvelk.class", "fxshared.class", "velkfx.js"})
        WriteFile(Applets() + "/fire/" + name, name);
    const std::string site = (dir / "site").string();
    std::filesystem::create_directories(site);
    desktop.saveFiles = {site + "/index.html"};
    wizard->RunMenuCommand(MenuCommand::SaveAllFiles);
    ASSERT_EQ(desktop.fileDialogs.size(), 1u);
    EXPECT_EQ(desktop.fileDialogs[0].defaultExtension, "html");
    EXPECT_TRUE(desktop.messages.empty());
    for (const std::string& name :
         Strings{"index.html", "fxfire.class", "fxvelk.class", "fxshared.class", "velkfx.js",
                 ScrollTextFileName("FIRE"), ScrollTextFileName("FIRE") + ".js"}) {
        EXPECT_TRUE(std::filesystem::exists(site + "/" + name)) << name;
    }
    // The saved index.html is the applet's preview.html under a new name.
    EXPECT_EQ(ReadFile(site + "/index.html"), ReadFile(Applets() + "/fire/preview.html"));
}

// With clickInfoBoxLink set, the scripted desktop follows the link of each info box it shows. The
// Publish step's box is wide and leads to help.html, while the custom 3D objects box is narrow and
// its VELK3D link opens velk3d/home.html in the browser.
TEST_F(MenuCommandsTest, InfoBoxLinksActByKind) {
    StartWith("FIRE");
    desktop.clickInfoBoxLink = true;
    WalkTo(PageKind::Publish);
    wizard->NextStep();  // "Publish": the instruction box, link clicked
    ASSERT_EQ(desktop.infoBoxes.size(), 1u);
    EXPECT_TRUE(desktop.infoBoxes[0].wide);
    EXPECT_EQ(Started(), "/usr/bin/firefox " + Applets() + "/help.html");

    desktop.processes.clear();
    ShowCustom3dObjectsBox(*wizard);
    ASSERT_EQ(desktop.infoBoxes.size(), 2u);
    const InfoBoxRequest& box = desktop.infoBoxes[1];
    EXPECT_FALSE(box.wide);
    EXPECT_EQ(box.title, "Custom 3D objects ?");
    EXPECT_EQ(box.linkKind, "VELK3D");
    EXPECT_EQ(box.linkText, "Velk 3d Home Page");
    EXPECT_EQ(box.message,
              "This applet is NOT capable of loading custom objects. If you want an applet that "
              "display\nthe rotating logo of your company, or any 3d object and scene you want, we "
              "can build it under payment.\nIf you are interested, go to\n");
    EXPECT_EQ(Started(), "/usr/bin/firefox " + Applets() + "/velk3d/home.html");

    // Any other kind does nothing; failed launches are not told.
    desktop.processes.clear();
    // A link kind the wizard does not know starts nothing.
    ShowInfoBox(*wizard, InfoBoxRequest{true, "Info", "OTHER", "text", "link"});
    EXPECT_TRUE(desktop.processes.empty());
    // With an empty browser, the 3D box link and a STEP1 link both fail without any message box,
    // unlike the home page command.
    settings.WriteSetting("", "Browser", "");
    ShowCustom3dObjectsBox(*wizard);
    FollowInfoBoxLink(*wizard, "STEP1");
    EXPECT_TRUE(desktop.messages.empty());
}

// The pages the help commands and links show ship with the program.
TEST(HelpPages, ShipWithTheInstallation) {
    // The instructions, maker home and 3D home pages must exist as regular files in the staged
    // data folder.
    const std::string installed = VELK_STAGED_DATA_DIR;
    for (const std::string& page :
         {InstructionsPage(installed), MakerHomePage(installed), Velk3dHomePage(installed)}) {
        EXPECT_TRUE(std::filesystem::is_regular_file(page)) << page;
    }
}

}  // namespace
}  // namespace velk
