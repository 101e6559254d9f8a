// The wizard's steps on real pages: button and menu states on every page,
// refusals that stop a step, the publish step and the scroll-text switch.

#include "core/app/wizard.h"
#include "pages/page_fixture.h"

namespace velk {
namespace {

using test::PageFixture;
using test::ReadFile;

// Fixture that installs the shipped data before building the wizard. settings, desktop, installDir
// and dir come from PageFixture; each helper resolves controls against whichever page is current
// at the call.
class WizardStepsTest : public PageFixture {
  protected:
    WizardStepsTest() {
        InstallShippedData();
        // Built only after InstallShippedData, because Wizard receives the settings, desktop and
        // install directory at construction and its pages read the installed files.
        wizard = std::make_unique<Wizard>(settings, desktop, installDir);
    }

    void StartWith(const char* key) {
        // LastApplet in the unnamed section decides which applet's sequence Open follows. The
        // forward walk later reads it back to show that stepping leaves it unchanged.
        settings.WriteSetting("", "LastApplet", key);
        wizard->Open();
    }

    // The chrome in one line: previous, next label, defaults/preview, save all, default button.
    std::string ChromeLine() {
        const WizardChrome& c = wizard->Chrome();
        std::string line = c.previousEnabled ? "prev" : "-";
        line += " " + c.nextLabel;
        // A page that shows only one of defaults and preview gets neither word, so such a mix
        // fails against every expected line. Publish, for example, gives "prev Publish hidden
        // saveall (prev)".
        line += c.defaultsVisible && c.previewVisible ? " shown" : "";
        line += !c.defaultsVisible && !c.previewVisible ? " hidden" : "";
        line += c.saveAllEnabled ? " saveall" : "";
        line += c.defaultButton == WizardChrome::DefaultButton::Previous ? " (prev)" : " (next)";
        return line;
    }

    ControlId Named(std::string_view name) { return wizard->CurrentPage()->ControlNamed(name); }
    Control& W(std::string_view name) { return wizard->CurrentPage()->Model().Get(Named(name)); }
    void Send(ControlEvent event) { wizard->HandleEvent(event); }

    std::unique_ptr<Wizard> wizard;
};

// One expected stop of a walk: the page kind, the window title and the ChromeLine text.
struct StepCase {
    PageKind kind;
    const char* title;
    const char* chrome;
};

TEST_F(WizardStepsTest, FireSequenceForwardAndBackWithItsChrome) {
    StartWith("FIRE");
    // The first row is where Open lands, so the loop steps only before the second row onward. The
    // title gains the applet key once the selection page is left.
    const StepCase forward[] = {
        {PageKind::AppletSelection, "Velk Java", "- &Next > hidden (next)"},
        {PageKind::Fire, "Velk Java - FIRE", "prev &Next > shown (next)"},
        {PageKind::ScrollText, "Velk Java - FIRE", "prev &Next > shown (next)"},
        {PageKind::Compatibility, "Velk Java - FIRE", "prev &Next > shown (next)"},
        {PageKind::Link, "Velk Java - FIRE", "prev &Next > shown (next)"},
        {PageKind::Publish, "Velk Java - FIRE", "prev Publish hidden saveall (prev)"},
    };
    for (size_t i = 0; i < std::size(forward); ++i) {
        SCOPED_TRACE(PageKindName(forward[i].kind));
        if (i > 0)
            wizard->NextStep();
        EXPECT_EQ(wizard->CurrentPageKind(), forward[i].kind);
        EXPECT_EQ(wizard->Chrome().title, forward[i].title);
        EXPECT_EQ(ChromeLine(), forward[i].chrome);
    }
    // No step shows a message, and walking forward leaves LastApplet as StartWith wrote it.
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_EQ(Read("", "LastApplet"), "FIRE");

    const StepCase backward[] = {
        {PageKind::Link, "Velk Java - FIRE", "prev &Next > shown (next)"},
        {PageKind::Compatibility, "Velk Java - FIRE", "prev &Next > shown (next)"},
        {PageKind::ScrollText, "Velk Java - FIRE", "prev &Next > shown (next)"},
        {PageKind::Fire, "Velk Java - FIRE", "prev &Next > shown (next)"},
        {PageKind::AppletSelection, "Velk Java", "- &Next > hidden (next)"},
    };
    for (const StepCase& step : backward) {
        SCOPED_TRACE(PageKindName(step.kind));
        // The focus serial must change only when stepping back onto the selection page. On every
        // other backward step it stays as it was.
        const int serial = wizard->Chrome().buttonFocusSerial;
        wizard->PreviousStep();
        EXPECT_EQ(wizard->CurrentPageKind(), step.kind);
        EXPECT_EQ(wizard->Chrome().title, step.title);
        EXPECT_EQ(ChromeLine(), step.chrome);
        EXPECT_EQ(wizard->Chrome().buttonFocusSerial != serial,
                  step.kind == PageKind::AppletSelection);
    }
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(WizardStepsTest, PublishStepShowsTheInstructionsAndStays) {
    StartWith("PLASMA");
    // Five steps from the selection page reach Publish in the FIRE walk. The ASSERT stops here if
    // PLASMA's sequence differs.
    for (int i = 0; i < 5; ++i)
        wizard->NextStep();
    ASSERT_EQ(wizard->CurrentPageKind(), PageKind::Publish);
    const int serial = wizard->PageSerial();
    // Next on the last page does not advance. It rebuilds the same page, which raises PageSerial,
    // and shows exactly one info box that links to the instructions.
    wizard->NextStep();
    EXPECT_EQ(wizard->CurrentPageKind(), PageKind::Publish);
    EXPECT_GT(wizard->PageSerial(), serial);  // made and loaded anew
    ASSERT_EQ(desktop.infoBoxes.size(), 1u);
    EXPECT_EQ(desktop.infoBoxes[0].title, "Publish");
    EXPECT_EQ(desktop.infoBoxes[0].linkText, "For more details, read instructions.");
    EXPECT_EQ(desktop.infoBoxes[0].linkKind, "STEP1");
    EXPECT_EQ(wizard->Chrome().nextLabel, "Publish");
    // Leaving Publish restores the ordinary next label and disables save-all again.
    wizard->PreviousStep();
    EXPECT_EQ(wizard->CurrentPageKind(), PageKind::Link);
    EXPECT_EQ(wizard->Chrome().nextLabel, "&Next >");
    EXPECT_FALSE(wizard->Chrome().saveAllEnabled);
}

TEST_F(WizardStepsTest, RefusalStopsTheStepAndSavesNothing) {
    StartWith("FIRE");
    wizard->NextStep();
    ASSERT_EQ(wizard->CurrentPageKind(), PageKind::Fire);
    ControlEvent typed;
    typed.type = ControlEvent::Type::TextEdited;
    typed.id = Named("defLight");
    // 128 is one above the range 0...127 that the refusal states, so leaving the page in either
    // direction must be refused.
    typed.text = "128";
    Send(typed);
    const std::string chrome = ChromeLine();
    const std::string before = ReadFile(dir / "appletw.ini");
    // Each refused step keeps the page, the typed text, the chrome and the settings file as they
    // were, and each shows its own message, which makes two in all.
    for (bool forward : {true, false}) {
        forward ? wizard->NextStep() : wizard->PreviousStep();
        EXPECT_EQ(wizard->CurrentPageKind(), PageKind::Fire);
        EXPECT_EQ(W("defLight").text, "128");
        EXPECT_EQ(ChromeLine(), chrome);
        EXPECT_EQ(ReadFile(dir / "appletw.ini"), before);
    }
    ASSERT_EQ(desktop.messages.size(), 2u);
    EXPECT_EQ(desktop.messages[0].text, "Error ! The parameter range is 0...127");
    // The refusal also asks for focus on the offending field.
    EXPECT_EQ(wizard->CurrentPage()->Model().FocusRequest(), Named("defLight"));
}

TEST_F(WizardStepsTest, ScrollTextSwitchDecidesTheNextPageUnsaved) {
    StartWith("FIRE");
    wizard->NextStep();
    ControlEvent off;
    off.type = ControlEvent::Type::Toggled;
    off.id = Named("textscroll");
    off.checked = false;
    Send(off);
    // The wizard's flag follows the box at once, before anything is saved.
    EXPECT_FALSE(wizard->ScrollTextFlag());
    wizard->NextStep();
    EXPECT_EQ(wizard->CurrentPageKind(), PageKind::Compatibility);
    // Leaving Fire for Compatibility writes the unchecked box as NO in the FIRE section.
    EXPECT_EQ(Read("FIRE", "Textscroll"), "NO");
    wizard->PreviousStep();
    EXPECT_EQ(wizard->CurrentPageKind(), PageKind::Fire);
}

TEST_F(WizardStepsTest, DefaultValuesReachTheSectionOnlyWhenLeft) {
    // A stored 99 shows that DefaultValues changes only the control. The section keeps 99 until
    // the page is left; after that, both FIRE and FIRE_DEF hold the default 640.
    settings.WriteSetting("FIRE", "FireWidth", "99");
    StartWith("FIRE");
    wizard->NextStep();
    wizard->DefaultValues();
    EXPECT_EQ(W("fireWidth").text, "640");
    EXPECT_EQ(Read("FIRE", "FireWidth"), "99");
    wizard->PreviousStep();
    EXPECT_EQ(Read("FIRE", "FireWidth"), "640");
    EXPECT_EQ(Read("FIRE_DEF", "FireWidth"), "640");
}

}  // namespace
}  // namespace velk
