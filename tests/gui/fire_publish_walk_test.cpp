// FIRE from the applet list to its publish page in the real window, with the
// menu as each page leaves it, and the markup through the real clipboard.

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QPlainTextEdit>
#include <QPushButton>

#include "core/app/wizard.h"
#include "core/markup/applet_markup.h"
#include "gui/page_view.h"
#include "gui/qt_desktop.h"
#include "gui/wizard_window.h"
#include "pages/page_fixture.h"

namespace velk {
namespace {

// Scripted dialogs, but the clipboard is the desktop's own.
class ClipboardDesktop : public test::ScriptedDesktop {
  public:
    bool SetClipboardText(std::string_view text) override {
        ScriptedDesktop::SetClipboardText(text);
        return qt_.SetClipboardText(text);
    }

  private:
    // Only the clipboard goes through this real desktop; every other dialog call stays scripted in
    // the base.
    QtDesktop qt_;
};

class FirePublishWalk : public test::PageFixture {
  protected:
    // Order matters: the shipped data must be installed before the Wizard reads it, and LastApplet
    // must be written before Open. With BUMP preselected, the test has to actively pick FIRE. The
    // window is built only over an opened wizard.
    FirePublishWalk() {
        InstallShippedData();
        settings.WriteSetting("", "LastApplet", "BUMP");
        wizard = std::make_unique<Wizard>(settings, clipboardDesktop, installDir);
        wizard->Open();
        window = std::make_unique<WizardWindow>(*wizard);
        window->show();
    }

    // Looks only among the current page view's buttons and matches the caption exactly, ampersands
    // included; returns null when no button has it.
    QPushButton* PageButton(const QString& caption) {
        for (QPushButton* button : window->CurrentPageView()->findChildren<QPushButton*>()) {
            if (button->text() == caption)
                return button;
        }
        return nullptr;
    }

    // Every control of the shown page carries its tooltip; returns how many.
    int CheckTooltips() {
        int count = 0;
        for (const Control& control : wizard->CurrentPage()->Model().Controls()) {
            QWidget* widget = window->CurrentPageView()->WidgetFor(control.id);
            // Controls without a tooltip, or without a widget on this page, are skipped and not
            // counted, so a return of 0 means nothing was checked.
            if (control.tooltip.empty() || !widget)
                continue;
            EXPECT_EQ(widget->toolTip().toStdString(), control.tooltip);
            ++count;
        }
        return count;
    }

    ClipboardDesktop clipboardDesktop;
    std::unique_ptr<Wizard> wizard;
    std::unique_ptr<WizardWindow> window;
};

TEST_F(FirePublishWalk, ReachesPublishAndCopiesTheMarkup) {
    auto* list = window->CurrentPageView()->findChild<QComboBox*>();
    ASSERT_NE(list, nullptr);
    const int fire = list->findText("FIRE");
    list->setCurrentIndex(fire);
    // setCurrentIndex alone does not emit activated, which Qt sends only for user picks, so it is
    // emitted by hand for the window to react as to a real choice.
    emit list->activated(fire);
    EXPECT_EQ(window->AppletInfoAction()->text(), "Applet FIRE info");
    EXPECT_FALSE(window->SaveAllAction()->isEnabled());
    EXPECT_FALSE(window->windowIcon().isNull());
    EXPECT_GT(CheckTooltips(), 0);

    // "&Next >" until the forward button reads "Publish"; the publishing
    // entry stays grayed on the way.
    QStringList titles;
    // The bound of 8 stops a walk whose caption never turns into Publish; the assertion after the
    // loop then reports it.
    for (int step = 0; step < 8 && window->NextButton()->text() != "Publish"; ++step) {
        EXPECT_FALSE(window->SaveAllAction()->isEnabled()) << titles.join(", ").toStdString();
        window->NextButton()->click();
        titles << window->windowTitle();
        SCOPED_TRACE(PageKindName(wizard->CurrentPageKind()));
        EXPECT_GT(CheckTooltips(), 0);
        // Any recorded message means a page refused the step; back() is reached only when the
        // assertion fails, so the list is never empty there.
        ASSERT_TRUE(clipboardDesktop.messages.empty())
            << "refused: " << clipboardDesktop.messages.back().text;
    }
    ASSERT_EQ(wizard->CurrentPageKind(), PageKind::Publish);
    EXPECT_EQ(window->NextButton()->text(), "Publish");
    EXPECT_TRUE(window->SaveAllAction()->isEnabled());
    EXPECT_TRUE(window->PreviousButton()->isDefault());
    EXPECT_TRUE(window->DefaultsButton()->isHidden());
    EXPECT_TRUE(window->PreviewButton()->isHidden());
    EXPECT_EQ(window->windowTitle(), "Velk Java - FIRE");

    auto* code = window->CurrentPageView()->findChild<QPlainTextEdit*>();
    ASSERT_NE(code, nullptr);
    // Built independently from the same settings, so the comparison does not depend on what the
    // page shows.
    const std::string markup = BuildAppletMarkup(settings, "FIRE");
    ASSERT_FALSE(markup.empty());

    // Cleared first so leftover clipboard text cannot make the comparison pass.
    QGuiApplication::clipboard()->clear();
    QPushButton* copy = PageButton("Copy into clipboard");
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->toolTip(), "Then you can paste the text with CTRL+V");
    copy->click();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromLatin1(markup.c_str()));
    EXPECT_TRUE(QGuiApplication::clipboard()->text().startsWith("<applet"));

    // "Publish": the instruction box, then the same page anew.
    window->NextButton()->click();
    // Exactly one instruction box: clicking Publish shows it once and stays on the Publish page.
    ASSERT_EQ(clipboardDesktop.infoBoxes.size(), 1u);
    EXPECT_EQ(clipboardDesktop.infoBoxes[0].title, "Publish");
    EXPECT_EQ(wizard->CurrentPageKind(), PageKind::Publish);
    EXPECT_TRUE(window->SaveAllAction()->isEnabled());

    // Leaving the publish page restores the usual caption and grays the save entry again.
    window->PreviousButton()->click();
    EXPECT_EQ(window->NextButton()->text(), "&Next >");
    EXPECT_FALSE(window->SaveAllAction()->isEnabled());
}

}  // namespace
}  // namespace velk
