// Trying a page's values for the live preview: the page checks and saves as
// it would on leaving, but into an overlay, silently, without moving the
// focus and without finishing the box being typed into.

#include <filesystem>

#include "core/markup/scroll_text.h"
#include "core/settings/settings_overlay.h"
#include "pages/page_fixture.h"

namespace velk {
namespace {

using test::PageFixture;
using test::ReadFile;

class PageTrialTest : public PageFixture {
  protected:
    PageTrialTest() { InstallShippedData(); }

    PageTrial Try(SettingsOverlay& overlay) {
        const int focus = page->Model().FocusSerial();
        const PageTrial trial = page->TryValues(overlay);
        EXPECT_EQ(page->Model().FocusSerial(), focus) << "a trial moved the focus";
        EXPECT_TRUE(desktop.messages.empty()) << "a trial told the user";
        return trial;
    }
};

TEST_F(PageTrialTest, AcceptedValuesReachTheOverlayAndNeverTheFile) {
    Open(PageKind::Fire, "FIRE");
    const std::string before = ReadFile(dir / "appletw.ini");
    Type("fireWidth", "100");
    Type("cutStart", "90");
    SettingsOverlay overlay(settings);
    const PageTrial trial = Try(overlay);
    EXPECT_TRUE(trial.accepted);
    EXPECT_EQ(trial.refusal, "");
    EXPECT_EQ(overlay.ReadSetting("FIRE", "FireWidth"), "100");
    EXPECT_EQ(overlay.ReadSetting("FIRE", "FireCutStart"), "90");
    EXPECT_EQ(overlay.ReadSetting("FIRE", "Textscroll"), "firescr.txt");
    EXPECT_EQ(ReadFile(dir / "appletw.ini"), before);
    EXPECT_EQ(Read("FIRE", "FireWidth"), "640");
    // The page goes on with its own wizard: a real save still saves.
    page->SaveValues();
    EXPECT_EQ(Read("FIRE", "FireWidth"), "100");
}

struct RefusalCase {
    const char* name;
    PageKind kind;
    const char* key;
    const char* field;
    const char* typed;
    const char* refused;  // the field the refusal names
    const char* refusal;
};

class PageTrialRefusalTest : public PageTrialTest,
                             public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(PageTrialRefusalTest, ARefusedValueIsReportedNotShown) {
    const RefusalCase& c = GetParam();
    Open(c.kind, c.key);
    Type(c.field, c.typed);
    SettingsOverlay overlay(settings);
    const PageTrial trial = Try(overlay);
    EXPECT_FALSE(trial.accepted);
    EXPECT_EQ(trial.refusal, c.refusal);
    EXPECT_EQ(trial.refusedControl, IdOf(c.refused));
    // Nothing of the page was laid over the settings.
    EXPECT_EQ(overlay.ReadSetting(c.key, "Textscroll"), Read(c.key, "Textscroll"));
    // The real check still tells the user, with the same message.
    EXPECT_EQ(Refusal(), c.refusal);
}

const RefusalCase kRefusals[] = {
    {"FireCutAboveRange", PageKind::Fire, "FIRE", "cutValue", "200", "cutValue",
     "Error ! The parameter range is 1...127"},
    {"FireCutAboveStart", PageKind::Fire, "FIRE", "cutValue", "100", "cutStart",
     "Error ! Fire cut value can't be greater than fire start value"},
    {"EmptyLight", PageKind::Fire, "FIRE", "defLight", "", "defLight",
     "Error ! The parameter range is 0...127"},
    {"EmptyScrollText", PageKind::ScrollText, "FIRE", "text", "", "text",
     "\"Error ! Field can't be null\""},
};

INSTANTIATE_TEST_SUITE_P(Pages, PageTrialRefusalTest, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PageTrialTest, TheScrollTextIsKeptNotWritten) {
    Open(PageKind::ScrollText, "FIRE");
    const std::string file = ScrollTextPath(installDir, "FIRE");
    const std::string before = ReadFile(file);
    Type("text", "Hello live");
    SettingsOverlay overlay(settings);
    const PageTrial trial = Try(overlay);
    ASSERT_TRUE(trial.scrollText.has_value());
    // As the page would write it: a text must end a line.
    EXPECT_EQ(*trial.scrollText, "Hello live\r\n");
    EXPECT_EQ(ReadFile(file), before);
}

TEST_F(PageTrialTest, ABoxStillBeingTypedIntoIsTakenAsItStands) {
    // BOOKFLIP adds its extra height to the height only once the user
    // leaves the box; a trial in between must not do it for them.
    Open(PageKind::Bookflip, "BOOKFLIP");
    const std::string height = C("height").text;
    Type("extraHeight", "12");
    SettingsOverlay overlay(settings);
    const PageTrial trial = Try(overlay);
    EXPECT_TRUE(trial.accepted) << trial.refusal;
    EXPECT_EQ(C("height").text, height);
    EXPECT_EQ(overlay.ReadSetting("BOOKFLIP", "ExtraH"), "12");
    Leave("extraHeight");
    EXPECT_NE(C("height").text, height);
}

}  // namespace
}  // namespace velk
