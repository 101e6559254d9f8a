/*
 * Tests the browser dialog both as a shown widget and through RunBrowserDialog. The first test
 * clicks its checkbox and buttons directly and reads the scripted desktop's messages and open-file
 * answers. The second uses OnNextModal to act inside the dialog, because RunBrowserDialog does not
 * return until the dialog closes.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>

#include "gui/browser_dialog.h"
#include "gui/modal_watch.h"
#include "support/scripted_desktop.h"

namespace velk {
namespace {

using test::OnNextModal;
using test::ScriptedDesktop;

TEST(BrowserDialogGui, DrawsAndFollowsTheModel) {
    ScriptedDesktop desktop;
    BrowserDialog dialog("Default browser", desktop);
    dialog.show();
    EXPECT_EQ(dialog.windowTitle(), "Change preview browser");
    EXPECT_TRUE(dialog.isModal());
    EXPECT_EQ(dialog.SystemDefaultBox()->text(), "System default browser ");
    EXPECT_TRUE(dialog.SystemDefaultBox()->isChecked());
    EXPECT_TRUE(dialog.Field()->isReadOnly());
    EXPECT_EQ(dialog.Field()->maxLength(), 255);
    EXPECT_EQ(dialog.Field()->text(), "Default browser");
    EXPECT_FALSE(dialog.FindButton()->isEnabled());
    EXPECT_EQ(dialog.FindButton()->text(), "Find...");

    // Unchecking the system default box empties the field and enables Find.
    dialog.SystemDefaultBox()->click();
    EXPECT_EQ(dialog.Field()->text(), "");
    EXPECT_TRUE(dialog.FindButton()->isEnabled());
    // OK with an empty field keeps the dialog open, moves focus to Find and shows one message.
    dialog.OkButton()->click();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(dialog.focusWidget(), dialog.FindButton());
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, "You must first selected a browser");

    // Find takes its path from the desktop's scripted open-file answer and unchecks the default
    // box.
    desktop.openFiles = {"/opt/Netscape Communicator/netscape"};
    dialog.FindButton()->click();
    EXPECT_EQ(dialog.Field()->text(), "/opt/Netscape Communicator/netscape");
    EXPECT_FALSE(dialog.SystemDefaultBox()->isChecked());
    dialog.OkButton()->click();
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_EQ(dialog.result(), QDialog::Accepted);
}

TEST(BrowserDialogGui, RunsModallyAndAnswersOkOrCancel) {
    ScriptedDesktop desktop;
    OnNextModal([](QDialog* d) {
        auto* dialog = qobject_cast<BrowserDialog*>(d);
        if (!dialog) {
            ADD_FAILURE() << "not the browser dialog";
            d->reject();
            return;
        }
        dialog->SystemDefaultBox()->click();
        dialog->OkButton()->click();
    });
    // Starting from a program path, checking the box sets the text to Default browser, which OK
    // returns.
    EXPECT_EQ(RunBrowserDialog("/usr/bin/firefox", desktop, nullptr), "Default browser");

    OnNextModal([](QDialog* d) {
        if (auto* dialog = qobject_cast<BrowserDialog*>(d))
            dialog->SystemDefaultBox()->click();
        d->reject();  // Cancel
    });
    // Rejecting gives nullopt, whatever was clicked before.
    EXPECT_EQ(RunBrowserDialog("Default browser", desktop, nullptr), std::nullopt);
}

}  // namespace
}  // namespace velk
