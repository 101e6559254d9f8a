// Boxes whose rules wait for the user to leave them, typed into in the real
// window: the core hears of it when the focus moves on, not before.

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>

#include "core/app/wizard.h"
#include "gui/page_view.h"
#include "gui/wizard_window.h"
#include "pages/page_fixture.h"

namespace velk {
namespace {

class FocusLeavingTest : public test::PageFixture {
  protected:
    FocusLeavingTest() {
        InstallShippedData();
        settings.WriteSetting("", "LastApplet", "BOOKFLIP");
        wizard = std::make_unique<Wizard>(settings, desktop, installDir);
        wizard->Open();
        window = std::make_unique<WizardWindow>(*wizard);
        window->show();
        // Focus changes reach widgets only in the active window.
        window->activateWindow();
        QApplication::setActiveWindow(window.get());
        QApplication::processEvents();
        window->NextButton()->click();
    }

    template <typename W>
    W* Widget(std::string_view name) {
        const ControlId id = wizard->CurrentPage()->ControlNamed(name);
        return qobject_cast<W*>(window->CurrentPageView()->WidgetFor(id));
    }
    const Control& Model(std::string_view name) {
        return wizard->CurrentPage()->Model().Get(wizard->CurrentPage()->ControlNamed(name));
    }
    // Replaces the box's text key by key, as the user would.
    static void TypeInto(QLineEdit* box, const QString& text) {
        box->setFocus(Qt::MouseFocusReason);
        box->selectAll();
        for (const QChar ch : text) {
            QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(ch));
            QApplication::sendEvent(box, &press);
        }
    }

    std::unique_ptr<Wizard> wizard;
    std::unique_ptr<WizardWindow> window;
};

TEST_F(FocusLeavingTest, HeightFollowsTheExtraHeightWhenTheFocusMovesOn) {
    ASSERT_EQ(wizard->CurrentPageKind(), PageKind::Bookflip);
    auto* extra = Widget<QLineEdit>("extraHeight");
    auto* height = Widget<QLineEdit>("height");
    auto* pause = Widget<QLineEdit>("pause");
    ASSERT_TRUE(extra && height && pause);
    EXPECT_EQ(height->text().toStdString(), "440");

    TypeInto(extra, "35");
    ASSERT_EQ(QApplication::focusWidget(), extra);
    EXPECT_EQ(Model("extraHeight").text, "35");
    EXPECT_EQ(height->text().toStdString(), "440");

    pause->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(Model("height").text, "435");
    EXPECT_EQ(height->text().toStdString(), "435");

    // Focus that comes back and goes again without typing changes nothing.
    extra->setFocus(Qt::MouseFocusReason);
    pause->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(height->text().toStdString(), "435");
}

TEST_F(FocusLeavingTest, LinkIsKeptForItsPictureAndSavedByTheStep) {
    auto* list = Widget<QListWidget>("list");
    auto* link = Widget<QLineEdit>("link");
    ASSERT_TRUE(list && link);
    list->setCurrentRow(0);
    TypeInto(link, "http://one");
    list->setFocus(Qt::MouseFocusReason);
    list->setCurrentRow(1);
    EXPECT_EQ(link->text().toStdString(), "");

    // The step from the keyboard: the focus stays in the box.
    TypeInto(link, "http://two");
    window->NextButton()->click();
    EXPECT_NE(wizard->CurrentPageKind(), PageKind::Bookflip);
    EXPECT_EQ(settings.ReadSetting("BOOKFLIP", "Link_1"), "http://one");
    EXPECT_EQ(settings.ReadSetting("BOOKFLIP", "Link_2"), "http://two");
}

}  // namespace
}  // namespace velk
