// Every dialog the Qt desktop shows is modal and carries its caption.

#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QColorDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileSystemModel>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QMouseEvent>
#include <QPushButton>

#include "core/browser/browser_launcher.h"
#include "core/pages/info_box.h"
#include "core/settings/settings_store.h"
#include "gui/browser_dialog.h"
#include "gui/info_box.h"
#include "gui/modal_watch.h"
#include "gui/qt_desktop.h"
#include "gui/wizard_window.h"
#include "support/scripted_desktop.h"
#include "support/temp_dir.h"

namespace velk {
namespace {

using test::OnNextModal;

// What a modal dialog looked like while it was open.
struct Seen {
    QString title;
    bool modal = false;
    QDialog* dialog = nullptr;
};

// Inspects the next modal dialog with look, then closes it with close (or
// rejects it).
void Watch(Seen& seen, std::function<void(QDialog*)> look = {},
           std::function<void(QDialog*)> close = {}) {
    // seen is captured by reference, so it must outlive the dialog, while look and close are
    // copied into the callback.
    OnNextModal([&seen, look, close](QDialog* dialog) {
        seen.title = dialog->windowTitle();
        // Either form of modality counts as modal.
        seen.modal = dialog->isModal() || dialog->windowModality() != Qt::NonModal;
        seen.dialog = dialog;
        if (look)
            look(dialog);
        // Without a close function the dialog is rejected, which the Choose methods below report
        // as nullopt or an empty list.
        close ? close(dialog) : dialog->reject();
    });
}

class DesktopDialogs : public ::testing::Test {
  protected:
    // The window is shown and made the desktop's parent, so dialogs open over it.
    DesktopDialogs() {
        window.show();
        desktop.SetParentWindow(&window);
    }
    QWidget window;
    QtDesktop desktop;
};

TEST_F(DesktopDialogs, MessageBoxesAreTitledWithTheProgram) {
    struct Case {
        MessageIcon icon;
        MessageButtons buttons;
        QMessageBox::Icon qtIcon;
        QMessageBox::StandardButton press;
        MessageAnswer answer;
    } cases[] = {
        {MessageIcon::Stop, MessageButtons::Ok, QMessageBox::Critical, QMessageBox::Ok,
         MessageAnswer::Ok},
        {MessageIcon::Exclamation, MessageButtons::Ok, QMessageBox::Warning, QMessageBox::Ok,
         MessageAnswer::Ok},
        {MessageIcon::Question, MessageButtons::YesNo, QMessageBox::Question, QMessageBox::No,
         MessageAnswer::No},
        {MessageIcon::Question, MessageButtons::YesNo, QMessageBox::Question, QMessageBox::Yes,
         MessageAnswer::Yes},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.qtIcon));
        Seen seen;
        QString text;
        QMessageBox::Icon icon = QMessageBox::NoIcon;
        Watch(
            seen,
            [&](QDialog* d) {
                auto* box = qobject_cast<QMessageBox*>(d);
                text = box->text();
                icon = box->icon();
            },
            [&](QDialog* d) { qobject_cast<QMessageBox*>(d)->button(c.press)->click(); });
        // Each case maps a MessageIcon to a Qt icon, and maps the pressed button back to a
        // MessageAnswer.
        EXPECT_EQ(desktop.ShowMessage("Do you really want to exit?", c.icon, c.buttons), c.answer);
        EXPECT_EQ(seen.title, "Velk Java");
        EXPECT_TRUE(seen.modal);
        EXPECT_EQ(text, "Do you really want to exit?");
        EXPECT_EQ(icon, c.qtIcon);
    }
}

// "Default browser" hands the page to xdg-open, which finds the browser after
// it started: a stub opener that exits saying it found none (status 3) gets
// the message while the window goes on; one that succeeds gets none.
TEST_F(DesktopDialogs, DefaultBrowserOpenerThatFailsIsToldWithoutBlocking) {
    test::TempDir dir;
    const std::string oldPath = std::getenv("PATH") ? std::getenv("PATH") : "";
    ::setenv("PATH", (dir.path().string() + ":" + oldPath).c_str(), 1);
    std::filesystem::create_directories(dir / "inst/Help");
    test::WriteFile(dir / "appletw.ini", "[Application]\nBrowser=Default browser\n");
    SettingsStore settings(dir / "appletw.ini");
    NullDdeClient dde;
    XdgBrowserShell shell;
    for (const int status : {3, 0}) {
        SCOPED_TRACE(status);
        test::WriteFile(dir / "xdg-open", "#!/bin/sh\nexit " + std::to_string(status) + "\n");
        // owner_all makes the stub executable.
        std::filesystem::permissions(dir / "xdg-open", std::filesystem::perms::owner_all);
        QString text;
        bool shown = false;
        const QPointer<QTimer> watch = OnNextModal([&](QDialog* d) {
            shown = true;
            text = qobject_cast<QMessageBox*>(d)->text();
            d->reject();
        });
        BrowserLauncher launcher(dde, shell);
        // LaunchBrowser returns before the stub has run, so a failure can only arrive later as a
        // message.
        ASSERT_TRUE(
            launcher.LaunchBrowser(settings, desktop, (dir / "inst").string(), "page.html"));
        // The stub ends at once; give the window's loop time to look at it.
        QElapsedTimer waited;
        waited.start();
        // Events are pumped for up to 30 s when a message is expected and 1.5 s when none is, so
        // the success case waits a fixed span to show that no message came.
        while (!shown && waited.elapsed() < (status ? 30000 : 1500))
            QApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_EQ(shown, status != 0);
        if (status) {
            EXPECT_EQ(text, "Create process failed, verify browser setting");
        }
        // The unused watch from the success case is deleted so that it cannot catch a later
        // dialog.
        if (watch)
            watch->deleteLater();
    }
    ::setenv("PATH", oldPath.c_str(), 1);
}

TEST_F(DesktopDialogs, InformationBoxHasItsLinkLine) {
    Seen seen;
    int clicks = 0;
    QString link;
    bool underlined = false;
    QColor colour;
    Qt::CursorShape cursor = Qt::ArrowCursor;
    Qt::CursorShape boxCursor = Qt::PointingHandCursor;
    Watch(
        seen,
        [&](QDialog* d) {
            auto* box = qobject_cast<InfoBox*>(d);
            link = box->LinkLine()->text();
            underlined = box->LinkLine()->font().underline();
            colour = box->LinkLine()->palette().color(QPalette::WindowText);
            cursor = box->LinkLine()->cursor().shape();
            // The same release event at (2, 2) is reused for every target.
            QMouseEvent press(QEvent::MouseButtonRelease, QPointF(2, 2), QPointF(2, 2),
                              Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
            // A click elsewhere in the box does nothing.
            for (QLabel* label : box->findChildren<QLabel*>()) {
                if (label != box->LinkLine())
                    QApplication::sendEvent(label, &press);
            }
            QApplication::sendEvent(box, &press);
            boxCursor = box->cursor().shape();
            // Only this send counts as a click, which is why clicks ends at 1.
            QApplication::sendEvent(box->LinkLine(), &press);
        },
        [](QDialog* d) { d->accept(); });
    desktop.ShowInfoBox(
        InfoBoxRequest{false, "Custom 3D objects ?", "VELK3D", "line\n", "Velk 3d Home Page"},
        [&] { ++clicks; });
    EXPECT_EQ(seen.title, "Custom 3D objects ?");
    EXPECT_TRUE(seen.modal);
    EXPECT_EQ(link, "Velk 3d Home Page");
    EXPECT_TRUE(underlined);
    // The link line is drawn in pure blue.
    EXPECT_EQ(colour, QColor(0, 0, 255));
    EXPECT_EQ(cursor, Qt::PointingHandCursor);
    EXPECT_EQ(boxCursor, Qt::ArrowCursor);
    EXPECT_EQ(clicks, 1);
}

TEST(InfoBoxLayout, MessageIsNotCutOff) {
    for (bool wide : {true, false}) {
        SCOPED_TRACE(wide ? "wide" : "narrow");
        InfoBoxRequest request = Custom3dObjectsBox();
        request.wide = wide;
        InfoBox box(request, {});
        box.show();
        QApplication::processEvents();
        for (QLabel* label : box.findChildren<QLabel*>()) {
            if (label == box.LinkLine())
                continue;
            // For both widths, each text label must be at least as tall as its text needs at its
            // width.
            EXPECT_GE(label->height(), label->heightForWidth(label->width()));
            EXPECT_TRUE(label->text().endsWith("If you are interested, go to"));
        }
    }
}

TEST_F(DesktopDialogs, AboutBoxShowsIconAndVersion) {
    Seen seen;
    bool version = false, icon = false, ok = false;
    Watch(seen, [&](QDialog* d) {
        for (QLabel* label : d->findChildren<QLabel*>()) {
            // The version may sit on any line of a multi-line label.
            version |= label->text().split('\n').contains("Velk Java 1.2");
            icon |= !label->pixmap().isNull();
        }
        for (QPushButton* button : d->findChildren<QPushButton*>())
            ok |= button->text() == "OK";
    });
    desktop.ShowAboutBox();
    EXPECT_EQ(seen.title, "Velk Java");
    EXPECT_TRUE(seen.modal);
    EXPECT_TRUE(version);
    EXPECT_TRUE(icon);
    EXPECT_TRUE(ok);
}

TEST_F(DesktopDialogs, FileDialogsCarryTheirCaptionsAndFilters) {
    FileDialogRequest open;
    open.filters = {{"Application (*)", "*"}, {"All files (*)", "*"}};
    FileDialogRequest save;
    save.filters = {{"HTML Document (*.html)", "*.html"}};
    save.defaultExtension = "html";
    save.confirmOverwrite = true;
    save.mustExist = false;

    Seen seen;
    QStringList filters;
    auto look = [&](QDialog* d) { filters = qobject_cast<QFileDialog*>(d)->nameFilters(); };
    Watch(seen, look);
    // A rejected open dialog gives nullopt.
    EXPECT_EQ(desktop.ChooseOpenFile(open), std::nullopt);
    EXPECT_EQ(seen.title, "Open");
    EXPECT_TRUE(seen.modal);
    EXPECT_EQ(filters, (QStringList{"Application (*)", "All files (*)"}));

    Watch(seen, look);
    EXPECT_TRUE(desktop.ChooseOpenFiles(open).empty());
    EXPECT_EQ(seen.title, "Open");

    Watch(seen, look);
    // The save dialog has its own caption and only the HTML filter.
    EXPECT_EQ(desktop.ChooseSaveFile(save), std::nullopt);
    EXPECT_EQ(seen.title, "Save As");
    EXPECT_TRUE(seen.modal);
    EXPECT_EQ(filters, QStringList{"HTML Document (*.html)"});
}

// The picture filter reads as the program writes it, and still shows the
// pictures (Qt alone would take "*.jpg;" for a pattern).
TEST_F(DesktopDialogs, PictureFilterReadsAsWrittenAndShowsThePictures) {
    test::TempDir dir;
    for (const char* name : {"a.jpg", "b.gif", "c.txt"})
        test::WriteFile(dir / name, "x");
    FileDialogRequest open;
    open.filters = {{"Image file (*.jpg; *.gif)", "*.jpg *.gif"}, {"All files (*.*)", "*"}};
    open.initialDirectory = dir.path().string();
    Seen seen;
    QStringList filters;
    QStringList patterns;
    Watch(seen, [&](QDialog* d) {
        filters = qobject_cast<QFileDialog*>(d)->nameFilters();
        patterns = d->findChild<QFileSystemModel*>()->nameFilters();
    });
    EXPECT_EQ(desktop.ChooseOpenFile(open), std::nullopt);
    EXPECT_EQ(filters, (QStringList{"Image file (*.jpg; *.gif)", "All files (*.*)"}));
    // The model's patterns come from the space-separated pattern string, not from the label with
    // its semicolons.
    EXPECT_EQ(patterns, (QStringList{"*.jpg", "*.gif"}));
}

TEST_F(DesktopDialogs, ColourDialogIsModal) {
    Seen seen;
    QColor initial;
    Watch(seen, [&](QDialog* d) { initial = qobject_cast<QColorDialog*>(d)->currentColor(); });
    // The dialog opens on the colour passed in; its title is only checked to be non-empty.
    EXPECT_EQ(desktop.ChooseColour(Rgb{10, 20, 30}), std::nullopt);
    EXPECT_TRUE(seen.modal);
    EXPECT_FALSE(seen.title.isEmpty());
    EXPECT_EQ(initial, QColor(10, 20, 30));
}

TEST(WizardWindowMenu, ChangeBrowserOpensTheBrowserDialog) {
    test::TempDir dir;
    test::WriteFile(dir / "appletw.ini", "[Application]\nBrowser=Default browser\n");
    SettingsStore store(dir / "appletw.ini");
    test::ScriptedDesktop desktop;
    Wizard wizard(store, desktop, "/inst");
    wizard.Open();
    WizardWindow window(wizard);
    window.show();

    Seen seen;
    Watch(seen, {}, [](QDialog* d) {
        for (QAbstractButton* button : d->findChildren<QAbstractButton*>()) {
            if (button->text() == "System default browser ")
                button->click();  // clears the field
        }
        d->reject();
    });
    QAction* change = nullptr;
    // Every menu is searched for the entry by its text.
    for (QAction* menu : window.MenuBar()->actions()) {
        for (QAction* entry : menu->menu()->actions()) {
            if (entry->text() == "Change browser...")
                change = entry;
        }
    }
    ASSERT_NE(change, nullptr);
    change->trigger();
    EXPECT_EQ(seen.title, "Change preview browser");
    EXPECT_TRUE(seen.modal);
    // Clearing the field and then rejecting leaves the stored browser as it was.
    EXPECT_EQ(store.ReadSetting("", "Browser"), "Default browser");  // cancelled

    // Clear the box, find a program, OK.
    desktop.openFiles = {"/opt/Netscape Communicator/netscape"};
    Watch(seen, {}, [](QDialog* d) {
        auto* dialog = qobject_cast<BrowserDialog*>(d);
        if (!dialog) {
            ADD_FAILURE() << "not the browser dialog";
            d->reject();
            return;
        }
        dialog->SystemDefaultBox()->click();
        dialog->FindButton()->click();
        dialog->OkButton()->click();
    });
    change->trigger();
    // OK stores the program that was found, read back here with an empty section name, and updates
    // the wizard's browser text.
    EXPECT_EQ(store.ReadSetting("", "Browser"), "/opt/Netscape Communicator/netscape");
    EXPECT_EQ(wizard.BrowserText(), "/opt/Netscape Communicator/netscape");
}

}  // namespace
}  // namespace velk
