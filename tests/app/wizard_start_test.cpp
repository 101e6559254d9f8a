/*
 * Tests the wizard from opening through the applet selection page: which applet the stored
 * LastApplet selects, what choosing an applet changes, what Next saves, the exit question and the
 * help commands. ScriptedDesktop records the processes, messages and about boxes the wizard asks
 * for, and hands out queued answers. The tests read those records instead of a real desktop. Start
 * writes the given settings text to a file, then builds the store and a wizard whose installation
 * folder is "/inst" and opens it. Calling Start again replaces both objects.
 */
#include <gtest/gtest.h>

#include "core/app/wizard.h"
#include "core/catalog/applet_catalog.h"
#include "support/scripted_desktop.h"
#include "support/temp_dir.h"

namespace velk {
namespace {

using test::ReadFile;
using test::ScriptedDesktop;
using test::TempDir;
using test::WriteFile;

class WizardStartTest : public ::testing::Test {
  protected:
    // The store is replaced before the wizard, and the old wizard is destroyed only when the new
    // one is assigned.
    void Start(std::string_view settings) {
        WriteFile(dir / "appletw.ini", settings);
        store = std::make_unique<SettingsStore>(dir / "appletw.ini");
        wizard = std::make_unique<Wizard>(*store, desktop, "/inst");
        wizard->Open();
    }
    // Returns the first drop-down of the current page and throws if there is none. A missing list
    // then fails the test with a clear message.
    const Control& AppletList() {
        for (const Control& c : wizard->CurrentPage()->Model().Controls()) {
            if (c.kind == ControlKind::DropDown)
                return c;
        }
        throw std::logic_error("no applet list");
    }
    const Control& Description() {
        for (const Control& c : wizard->CurrentPage()->Model().Controls()) {
            if (c.kind == ControlKind::MultiLineEdit)
                return c;
        }
        throw std::logic_error("no description");
    }
    // Sends the same SelectionChanged event a click would, with the index of key in the list's
    // items.
    void Choose(const std::string& key) {
        const Control& list = AppletList();
        const auto it = std::find(list.items.begin(), list.items.end(), key);
        ControlEvent event;
        event.type = ControlEvent::Type::SelectionChanged;
        event.id = list.id;
        event.index = static_cast<int>(it - list.items.begin());
        wizard->HandleEvent(event);
    }

    TempDir dir;
    ScriptedDesktop desktop;
    std::unique_ptr<SettingsStore> store;
    // Declared after store, so the wizard is destroyed before the store it was built with.
    std::unique_ptr<Wizard> wizard;
};

// On the first page, Previous, Defaults, Preview and Save all are off, and Next is the default
// button. The stored LastApplet selects FIRE, and its description fills the text box.
TEST_F(WizardStartTest, OpensOnTheSelectionPageWithItsButtonStates) {
    Start("[Application]\nLastApplet=FIRE\nBrowser=Default browser\n");
    EXPECT_EQ(wizard->CurrentPageKind(), PageKind::AppletSelection);
    const WizardChrome& chrome = wizard->Chrome();
    EXPECT_EQ(chrome.title, "Velk Java");
    EXPECT_FALSE(chrome.previousEnabled);
    EXPECT_FALSE(chrome.defaultsVisible);
    EXPECT_FALSE(chrome.previewVisible);
    EXPECT_FALSE(chrome.saveAllEnabled);
    EXPECT_EQ(chrome.nextLabel, "&Next >");
    EXPECT_EQ(chrome.defaultButton, WizardChrome::DefaultButton::Next);
    EXPECT_EQ(wizard->BrowserText(), "Default browser");
    EXPECT_TRUE(wizard->ScrollTextFlag());

    EXPECT_EQ(AppletList().items, SortedAppletKeys());
    EXPECT_EQ(AppletList().tooltip, "List of available applets");
    EXPECT_EQ(AppletList().SelectedText(), "FIRE");
    EXPECT_EQ(Description().text, AppletDescription("FIRE"));
    EXPECT_EQ(chrome.appletInfoText, "Applet FIRE info");
}

// An empty or unknown value selects BUMP. Lower case still matches, as "mandel" selects MANDEL,
// and a prefix matches too, as "TUN" selects TUNNEL.
TEST_F(WizardStartTest, StoredAppletSelectsByPrefixElseBump) {
    struct Case {
        const char* stored;
        const char* selected;
    } cases[] = {{"", "BUMP"},         {"NOPE", "BUMP"},  {"mandel", "MANDEL"},
                 {"TUNNEL", "TUNNEL"}, {"TUN", "TUNNEL"}, {"velk3d", "VELK3D"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Start(std::string("[Application]\nLastApplet=") + c.stored + "\n");
        EXPECT_EQ(AppletList().SelectedText(), c.selected);
    }
}

// Choosing an applet changes only the description and the info menu text; LastApplet stays FIRE
// until Next.
TEST_F(WizardStartTest, ChoosingAnAppletShowsItsDescriptionAndRenamesTheInfoEntry) {
    Start("[Application]\nLastApplet=FIRE\n");
    Choose("MANDEL");
    EXPECT_EQ(Description().text,
              "This applet can generate and animate a realtime Mandelbrot fractal.");
    EXPECT_EQ(wizard->Chrome().appletInfoText, "Applet MANDEL info");
    EXPECT_EQ(store->ReadSetting("", "LastApplet"), "FIRE");  // nothing saved by choosing

    // The applet info entry opens the text of the applet chosen in the list.
    wizard->RunMenuCommand(MenuCommand::AppletInfo);
    ASSERT_EQ(desktop.processes.size(), 1u);
    EXPECT_EQ(desktop.processes[0].program, "xdg-open");
    EXPECT_EQ(desktop.processes[0].args,
              std::vector<std::string>{"/inst/Applet/mandel2/MANDEL.TXT"});
}

// Next writes the chosen LastApplet in place, keeping the comment line and the other settings byte
// for byte. It then enters the applet's own page, where Previous, Defaults and Preview turn on.
TEST_F(WizardStartTest, NextSavesLastAppletAndEntersTheOwnPage) {
    Start("; keep me\n[Application]\nLastApplet=FIRE\nBrowser=Default browser\n");
    Choose("PLASMA");
    wizard->NextStep();
    EXPECT_EQ(store->ReadSetting("", "LastApplet"), "PLASMA");
    EXPECT_EQ(ReadFile(dir / "appletw.ini"),
              "; keep me\n[Application]\nLastApplet=PLASMA\nBrowser=Default browser\n");
    EXPECT_EQ(wizard->CurrentAppletKey(), "PLASMA");
    EXPECT_EQ(wizard->CurrentPageKind(), PageKind::Plasma);
    EXPECT_EQ(wizard->Chrome().title, "Velk Java - PLASMA");
    EXPECT_TRUE(wizard->Chrome().previousEnabled);
    EXPECT_TRUE(wizard->Chrome().defaultsVisible);
    EXPECT_TRUE(wizard->Chrome().previewVisible);
    EXPECT_FALSE(wizard->Chrome().saveAllEnabled);
}

// A folder where the settings file should be: the wizard opens on empty
// values and walks on; nothing replaces the folder.
TEST_F(WizardStartTest, SettingsPathThatIsAFolderReadsAsNoFile) {
    // The folder reads as an empty settings file, so BUMP is selected and its width field is
    // empty. The folder is still there after Next.
    std::filesystem::create_directory(dir / "appletw.ini");
    store = std::make_unique<SettingsStore>(dir / "appletw.ini");
    wizard = std::make_unique<Wizard>(*store, desktop, "/inst");
    wizard->Open();
    EXPECT_EQ(AppletList().SelectedText(), "BUMP");
    wizard->NextStep();
    EXPECT_EQ(wizard->CurrentPageKind(), PageKind::Bump);
    EXPECT_EQ(wizard->CurrentPage()->Model().Get(wizard->CurrentPage()->ControlNamed("width")).text,
              "");
    EXPECT_TRUE(std::filesystem::is_directory(dir / "appletw.ini"));
}

TEST_F(WizardStartTest, ExitAsksAndOnlyYesEnds) {
    Start("[Application]\nLastApplet=FIRE\n");
    const std::string before = ReadFile(dir / "appletw.ini");
    // Answers are used in order: No makes ConfirmExit return false, and Yes makes the Exit menu
    // command return true. Each answer belongs to one question, so two messages are recorded.
    desktop.answers = {MessageAnswer::No, MessageAnswer::Yes};
    EXPECT_FALSE(wizard->ConfirmExit());
    EXPECT_TRUE(wizard->RunMenuCommand(MenuCommand::Exit));
    ASSERT_EQ(desktop.messages.size(), 2u);
    EXPECT_EQ(desktop.messages[0].text, "Do you really want to exit?");
    EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Question);
    EXPECT_EQ(desktop.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_EQ(ReadFile(dir / "appletw.ini"), before);  // leaving writes nothing
}

TEST_F(WizardStartTest, HelpTopicsOpenTheirTexts) {
    Start("[Application]\nBrowser=/usr/bin/mybrowser\n");
    wizard->RunMenuCommand(MenuCommand::ScrolltextParameters);
    wizard->RunMenuCommand(MenuCommand::CompatibilityParameters);
    wizard->RunMenuCommand(MenuCommand::Copyright);
    wizard->RunMenuCommand(MenuCommand::Instructions);
    ASSERT_EQ(desktop.processes.size(), 4u);
    EXPECT_EQ(desktop.processes[0].args[0], "/inst/Applet/scrtext.txt");
    EXPECT_EQ(desktop.processes[1].args[0], "/inst/Applet/compat.txt");
    EXPECT_EQ(desktop.processes[2].args[0], "/inst/Applet/copyright.txt");
    // The instructions go to the browser, not to the text viewer.
    EXPECT_EQ(desktop.processes[3].program, "/usr/bin/mybrowser");
    EXPECT_EQ(desktop.processes[3].args[0], "/inst/Applet/help.html");
    wizard->RunMenuCommand(MenuCommand::About);
    EXPECT_EQ(desktop.aboutBoxes, 1);
}

}  // namespace
}  // namespace velk
