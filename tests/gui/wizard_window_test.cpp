/*
 * Drives the real WizardWindow over a Wizard core, a temporary copy of the shipped settings and a
 * scripted desktop. The first tests check the opening page's buttons, menu bar and applet list,
 * that picking an applet and stepping reach the core and the settings, and that Exit asks before
 * closing. WizardPageLayoutTest reuses the same fixture and adds OpenOwnPage to reach an applet's
 * own page. Its tests then measure the drawn pixels and style geometry there: face labels against
 * list rows, drop-down widths and texture path boxes. Each test gets a fresh store, wizard and
 * window.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>

#include "core/app/wizard.h"
#include "gui/page_view.h"
#include "gui/wizard_window.h"
#include "support/scripted_desktop.h"
#include "support/temp_dir.h"

namespace velk {
namespace {

using test::ScriptedDesktop;
using test::TempDir;
using test::WriteFile;

class WizardWindowTest : public ::testing::Test {
  protected:
    // The shipped ini is copied first, so the LastApplet and Browser values written next override
    // it. "/inst" is passed through as the install directory.
    WizardWindowTest() {
        // The shipped settings, so every page holds values that pass its checks.
        WriteFile(dir / "appletw.ini",
                  test::ReadFile(std::filesystem::path(VELK_STAGED_DATA_DIR) / "appletw.ini"));
        store = std::make_unique<SettingsStore>(dir / "appletw.ini");
        store->WriteSetting("", "LastApplet", "LAKE");
        store->WriteSetting("", "Browser", "Default browser");
        wizard = std::make_unique<Wizard>(*store, desktop, "/inst");
        wizard->Open();
        window = std::make_unique<WizardWindow>(*wizard);
        window->show();
    }
    // The first combo box under the current page view; on the selection page that is the applet
    // list, and it is null on pages without one.
    QComboBox* AppletList() { return window->CurrentPageView()->findChild<QComboBox*>(); }

    // Declaration order gives the destruction order window, wizard, store, desktop, dir. The
    // window holds the wizard, and the wizard holds the store and desktop, so each goes before
    // what it uses.
    TempDir dir;
    ScriptedDesktop desktop;
    std::unique_ptr<SettingsStore> store;
    std::unique_ptr<Wizard> wizard;
    std::unique_ptr<WizardWindow> window;
};

TEST_F(WizardWindowTest, OpensAsTheWizardWithItsButtonsAndMenu) {
    EXPECT_EQ(window->windowTitle(), "Velk Java");
    EXPECT_FALSE(window->PreviousButton()->isEnabled());
    EXPECT_TRUE(window->DefaultsButton()->isHidden());
    EXPECT_TRUE(window->PreviewButton()->isHidden());
    EXPECT_TRUE(window->NextButton()->isDefault());
    EXPECT_EQ(window->NextButton()->text(), "&Next >");
    EXPECT_EQ(window->ExitButton()->text(), "E&xit");
    EXPECT_EQ(window->DefaultsButton()->toolTip(), "Restore default value for current applet");
    EXPECT_TRUE(window->NextButton()->toolTip().isEmpty());
    EXPECT_FALSE(window->SaveAllAction()->isEnabled());

    QStringList menus;
    // Flattens each menu into "title: entries", with "-" for separators, so the whole bar is
    // compared in one expectation; every top-level action is taken to have a menu.
    for (QAction* menu : window->MenuBar()->actions()) {
        QStringList entries;
        for (QAction* entry : menu->menu()->actions()) {
            entries << (entry->isSeparator() ? QStringLiteral("-") : entry->text());
        }
        menus << menu->text() + ": " + entries.join("|");
    }
    EXPECT_EQ(menus, (QStringList{
                         "&File: Save all files to...|-|E&xit",
                         "&Options: Change browser...",
                         "&Help: Applet LAKE info|-|&Instructions|&Scrolltext parameters|"
                         "&Compatibility parameters|-|&Home Page|-|Cop&yright|&About...",
                     }));

    ASSERT_NE(AppletList(), nullptr);
    EXPECT_EQ(AppletList()->count(), 30);
    EXPECT_EQ(AppletList()->itemText(0), "BLOBS");
    EXPECT_EQ(AppletList()->currentText(), "LAKE");
    EXPECT_EQ(AppletList()->toolTip(), "List of available applets");
    auto* description = window->CurrentPageView()->findChild<QPlainTextEdit*>();
    ASSERT_NE(description, nullptr);
    EXPECT_TRUE(description->toPlainText().startsWith("This applet generates a reflection effect"));
}

TEST_F(WizardWindowTest, ChoosingAndNextReachTheCore) {
    const int fire = AppletList()->findText("FIRE");
    AppletList()->setCurrentIndex(fire);
    // Emitted by hand because setCurrentIndex does not send activated; the Help entry follows at
    // once, before any step.
    emit AppletList()->activated(fire);
    EXPECT_EQ(window->AppletInfoAction()->text(), "Applet FIRE info");

    window->NextButton()->click();
    // LastApplet is written only when Next is pressed, not when the applet is chosen.
    EXPECT_EQ(store->ReadSetting("", "LastApplet"), "FIRE");
    EXPECT_EQ(window->windowTitle(), "Velk Java - FIRE");
    EXPECT_TRUE(window->PreviousButton()->isEnabled());
    EXPECT_FALSE(window->DefaultsButton()->isHidden());
    EXPECT_FALSE(window->PreviewButton()->isHidden());

    window->PreviousButton()->click();
    EXPECT_EQ(window->windowTitle(), "Velk Java");
    EXPECT_FALSE(window->PreviousButton()->isEnabled());
    EXPECT_EQ(AppletList()->currentText(), "FIRE");
}

TEST_F(WizardWindowTest, ExitAsksFirst) {
    // Answers are scripted per click: No keeps the window open, then Yes closes it. Both questions
    // are recorded, which is why the count is 2.
    desktop.answers = {MessageAnswer::No};
    window->ExitButton()->click();
    EXPECT_TRUE(window->isVisible());
    desktop.answers = {MessageAnswer::Yes};
    window->ExitButton()->click();
    EXPECT_FALSE(window->isVisible());
    ASSERT_EQ(desktop.messages.size(), 2u);
    EXPECT_EQ(desktop.messages[1].text, "Do you really want to exit?");
}

}  // namespace
}  // namespace velk

namespace velk {
namespace {

class WizardPageLayoutTest : public WizardWindowTest {
  protected:
    // Selects the key, emits activated, steps to the applet's own page and processes events so the
    // layout has settled before geometry is read. Callers step back before opening another key.
    void OpenOwnPage(const char* key) {
        const int index = AppletList()->findText(key);
        AppletList()->setCurrentIndex(index);
        emit AppletList()->activated(index);
        window->NextButton()->click();
        QApplication::processEvents();
    }
};

// "Face 1:" to "Face 6:" read against the list's rows, one line per row.
TEST_F(WizardPageLayoutTest, FaceLabelsLineUpWithTheListRows) {
    for (const char* key : {"TMAPCUBE", "CUBEMENU"}) {
        SCOPED_TRACE(key);
        OpenOwnPage(key);
        QLabel* faces = nullptr;
        for (QLabel* label : window->CurrentPageView()->findChildren<QLabel*>()) {
            if (label->text().startsWith("Face 1:"))
                faces = label;
        }
        auto* list = window->CurrentPageView()->findChild<QListWidget*>();
        ASSERT_NE(faces, nullptr);
        ASSERT_NE(list, nullptr);
        // Filled up to six rows so each "Face n:" line has a row to be measured against.
        while (list->count() < 6)
            list->addItem(QStringLiteral("face.jpg"));
        QApplication::processEvents();
        // Where text is drawn: the first and last rows of dark pixels.
        const auto inkRows = [](QWidget* widget, QRect area) {
            const QImage image = widget->grab(area).toImage();
            int first = -1, last = -1;
            for (int y = 0; y < image.height(); ++y) {
                for (int x = 0; x < image.width(); ++x) {
                    if (qGray(image.pixel(x, y)) < 96) {
                        first = first < 0 ? y : first;
                        last = y;
                        break;
                    }
                }
            }
            return std::pair{first + area.top(), last + area.top()};
        };
        // Each row's strip of the label holds its line, at the row's height.
        for (int row = 0; row < 6; ++row) {
            const QRect rowRect = list->visualItemRect(list->item(row));
            const int rowTop = inkRows(list->viewport(), rowRect).first;
            // Maps the row's top-left from the viewport through the window into label coordinates,
            // so the strip covers the same screen height in the label.
            const QPoint at = faces->mapFrom(
                window.get(), list->viewport()->mapTo(window.get(), rowRect.topLeft()));
            const QRect strip(0, at.y(), faces->width(), rowRect.height());
            const int labelTop = inkRows(faces, strip.intersected(faces->rect())).first;
            // Fails when the row shows no ink, since rowTop is then rowRect.top() - 1.
            ASSERT_GE(rowTop, rowRect.top()) << "row " << row + 1 << " shows its picture";
            // Compares how far the ink sits below each strip's top, within 2 pixels. For example,
            // row ink 3 pixels below its top and label ink 5 pixels below the strip's top still
            // passes.
            EXPECT_NEAR(labelTop - strip.top(), rowTop - rowRect.top(), 2) << "Face " << row + 1;
        }
        window->PreviousButton()->click();
    }
}

// VELK3D's lists are wide enough for their longest item.
TEST_F(WizardPageLayoutTest, DropDownsShowTheirLongestItemWhole) {
    OpenOwnPage("VELK3D");
    const auto combos = window->CurrentPageView()->findChildren<QComboBox*>();
    ASSERT_FALSE(combos.empty());
    for (QComboBox* combo : combos) {
        for (int i = 0; i < combo->count(); ++i) {
            // The edit field rectangle comes from the combo's own style, so the width available
            // for text is measured the way it is drawn.
            QStyleOptionComboBox option;
            option.initFrom(combo);
            const QRect text = combo->style()->subControlRect(QStyle::CC_ComboBox, &option,
                                                              QStyle::SC_ComboBoxEditField, combo);
            EXPECT_LE(combo->fontMetrics().horizontalAdvance(combo->itemText(i)), text.width())
                << combo->itemText(i).toStdString();
        }
    }
}

// Its texture boxes show the shipped file names whole beside their "..."
// buttons, even in the narrowest window.
TEST_F(WizardPageLayoutTest, TexturePathsShowTheirNamesWhole) {
    OpenOwnPage("VELK3D");
    // Shrunk to its minimum size hint, the narrowest the layout allows.
    window->resize(window->minimumSizeHint());
    QApplication::processEvents();
    int paths = 0;
    for (QLineEdit* box : window->CurrentPageView()->findChildren<QLineEdit*>()) {
        // Only boxes whose text ends in ".gif" count as texture paths; five are expected on this
        // page.
        if (!box->text().endsWith(QStringLiteral(".gif")))
            continue;
        ++paths;
        QStyleOptionFrame option;
        option.initFrom(box);
        const QRect text = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
        EXPECT_LE(box->fontMetrics().horizontalAdvance(box->text()), text.width())
            << box->text().toStdString();
    }
    EXPECT_EQ(paths, 5);
}

}  // namespace
}  // namespace velk
