/*
 * Tests the browser-choice dialog model, which starts from the stored browser text. Only the exact
 * text "Default browser" counts as the system default, and it disables Find. The check box
 * rewrites the field, Find fills it from a file dialog, and Accept refuses an empty field with a
 * message. A ScriptedDesktop stands in for the desktop: it answers file dialogs from openFiles and
 * records the messages and requests the dialog makes.
 */
#include <gtest/gtest.h>

#include "core/browser/browser_dialog.h"
#include "support/scripted_desktop.h"

namespace velk {
namespace {

using test::ScriptedDesktop;

TEST(BrowserDialog, OpensFromTheBrowserText) {
    struct Case {
        // Matching is exact and case-sensitive. A lower-case first letter or a trailing space
        // makes an ordinary path, and an empty text does not mean the default.
        const char* text;
        bool systemDefault;
    } cases[] = {
        {"Default browser", true},  {"/usr/bin/firefox", false}, {"", false},  // no Browser key
        {"default browser", false}, {"Default browser ", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        const BrowserDialogModel dialog(c.text);
        EXPECT_EQ(dialog.Text(), c.text);
        EXPECT_EQ(dialog.SystemDefault(), c.systemDefault);
        EXPECT_EQ(dialog.FindEnabled(), !c.systemDefault);
    }
}

TEST(BrowserDialog, CheckBoxSetsOrEmptiesTheField) {
    ScriptedDesktop desktop;
    BrowserDialogModel dialog("/usr/bin/firefox");
    dialog.SetSystemDefault(true);
    EXPECT_EQ(dialog.Text(), "Default browser");
    EXPECT_FALSE(dialog.FindEnabled());
    EXPECT_TRUE(dialog.Accept(desktop));

    // Checking and clearing again leaves nothing to accept.
    dialog.SetSystemDefault(false);
    EXPECT_EQ(dialog.Text(), "");
    EXPECT_TRUE(dialog.FindEnabled());
    // A refused Accept raises FindFocusSerial, which points focus at Find, and shows one
    // exclamation message.
    const int focus = dialog.FindFocusSerial();
    EXPECT_FALSE(dialog.Accept(desktop));
    EXPECT_GT(dialog.FindFocusSerial(), focus);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, "You must first selected a browser");
    EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Exclamation);
}

TEST(BrowserDialog, FindTakesTheChosenProgram) {
    ScriptedDesktop desktop;
    BrowserDialogModel dialog("");
    // File dialogs are answered in order. nullopt acts as a cancel that leaves the field
    // unchanged; the second answer, a path with a space, is taken as it is.
    desktop.openFiles = {std::nullopt, "/opt/My Browsers/netscape"};
    dialog.Find(desktop);  // cancelled
    EXPECT_EQ(dialog.Text(), "");
    dialog.Find(desktop);
    EXPECT_EQ(dialog.Text(), "/opt/My Browsers/netscape");
    EXPECT_FALSE(dialog.SystemDefault());
    EXPECT_TRUE(dialog.Accept(desktop));
    EXPECT_TRUE(desktop.messages.empty());

    ASSERT_EQ(desktop.fileDialogs.size(), 2u);
    const FileDialogRequest& request = desktop.fileDialogs[0];
    EXPECT_TRUE(request.mustExist);
    ASSERT_EQ(request.filters.size(), 2u);
    EXPECT_EQ(request.filters[0].description, "Application (*)");
    EXPECT_EQ(request.filters[1].description, "All files (*)");

    // The field holds at most 255 characters.
    desktop.openFiles = {"/" + std::string(300, 'b')};
    dialog.Find(desktop);
    EXPECT_EQ(dialog.Text(), "/" + std::string(254, 'b'));
}

}  // namespace
}  // namespace velk
