/*
 * Tests the FIRE applet's scroll-text page. Each test opens the page over freshly installed
 * shipped data and drives its controls through the fixture. It then checks which fields are
 * enabled, which values are refused and where focus goes, what SaveValues writes, and how the
 * separate scroll-text file is read and written. The constructor installs the data before it
 * computes scrollFile, because the applet folder comes from installDir. Tests that change stored
 * settings write them before calling OpenFire.
 */
#include "pages/page_fixture.h"

namespace velk {
namespace {

using test::PageFixture;
using test::ReadFile;
using test::WriteFile;

class ScrollTextPageTest : public PageFixture {
  protected:
    ScrollTextPageTest() {
        InstallShippedData();
        scrollFile = AppletFolder(installDir, "FIRE") + "/firescr.txt";
    }
    void OpenFire() { Open(PageKind::ScrollText, "FIRE"); }
    // Builds one '1' or '0' per name, in the order given, so that a whole enablement pattern is
    // compared in one expectation.
    std::string Enabled(std::initializer_list<std::string_view> names) {
        std::string out;
        for (std::string_view name : names)
            out += C(name).enabled ? '1' : '0';
        return out;
    }

    // The page loads its text from firescr.txt in the FIRE applet folder and saves the text back
    // to it.
    std::string scrollFile;
};

TEST_F(ScrollTextPageTest, ModeDecidesWhichFieldsAreOffered) {
    // Each pattern lines up with the names in the comment on enabled. Horizontal "000111" offers
    // only yOffset, sineAmpl and jumpAmpl, vertical offers only vSpace, and both zooming modes
    // offer only the two sizes.
    struct Case {
        const char* mode;
        const char* enabled;  // minSize maxSize vSpace yOffset sineAmpl jumpAmpl
    } cases[] = {
        {"horizontal", "000111"},
        {"vertical", "001000"},
        {"zooming", "110000"},
        {"invzooming", "110000"},
    };
    OpenFire();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        // Modes are switched on one open page, so each pattern also shows the previous mode's
        // fields being turned off again.
        Choose("mode", c.mode);
        EXPECT_EQ(Enabled({"minSize", "maxSize", "vSpace", "yOffset", "sineAmpl", "jumpAmpl"}),
                  c.enabled);
    }
    // The loaded mode sets them up as well.
    settings.WriteSetting("FIRE", "TextMode", "Vert");
    // The stored word "Vert" selects "vertical", so a loaded value matches a list item by its
    // leading part and without regard to case.
    OpenFire();
    EXPECT_EQ(C("mode").SelectedText(), "vertical");
    EXPECT_EQ(Enabled({"minSize", "maxSize", "vSpace", "yOffset", "sineAmpl", "jumpAmpl"}),
              "001000");
}

TEST_F(ScrollTextPageTest, AmplitudesAndShadowEnableTheirCompanions) {
    OpenFire();  // shipped: both amplitudes 0, shadow on
    EXPECT_EQ(Enabled({"sineAngle", "sineSpeed", "jumpSpeed", "shadowColour"}), "0001");
    // A non-zero sine amplitude enables the angle and the sine speed, but not jumpSpeed, which
    // follows jumpAmpl alone.
    Type("sineAmpl", "5");
    EXPECT_EQ(Enabled({"sineAngle", "sineSpeed", "jumpSpeed"}), "110");
    Type("jumpAmpl", "12");
    EXPECT_EQ(Enabled({"sineAngle", "sineSpeed", "jumpSpeed"}), "111");
    // An emptied sine amplitude disables its companions just as 0 does.
    Type("sineAmpl", "");
    EXPECT_EQ(Enabled({"sineAngle", "sineSpeed", "jumpSpeed"}), "001");

    const Rgb shadow = C("shadowColour").colour;
    // Unticking the shadow disables its colour without resetting it. Saving then writes TextShadow
    // "NO" while TextSColRed keeps the old red value.
    Tick("shadow", false);
    EXPECT_FALSE(C("shadowColour").enabled);
    EXPECT_EQ(C("shadowColour").colour, shadow);
    page->SaveValues();
    EXPECT_EQ(Read("FIRE", "TextShadow"), "NO");
    EXPECT_EQ(Read("FIRE", "TextSColRed"), std::to_string(shadow.red));
}

TEST_F(ScrollTextPageTest, ChecksInOrder) {
    // Where two fields are emptied, the expected focus shows which one is checked first: sineAngle
    // comes before jumpSpeed. An empty vSpace passes in horizontal mode but not in vertical mode.
    // Equal sizes are refused only when zooming. The disabled sineSpeed is still refused when
    // empty.
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> values;  // lists by item, else typed
        const char* message;                                      // "" passes
        const char* focus;
    } cases[] = {
        {"shipped values", {}, "", ""},
        {"empty spacing, horizontal", {{"vSpace", ""}}, "", ""},
        {"empty spacing, vertical",
         {{"mode", "vertical"}, {"vSpace", ""}},
         "\"Error ! Field can't be null\"",
         "vSpace"},
        {"empty speed", {{"speed", ""}}, "\"Error ! Field can't be null\"", "speed"},
        {"empty disabled sine speed",
         {{"sineSpeed", ""}},
         "\"Error ! Field can't be null\"",
         "sineSpeed"},
        {"empty jump speed after sine angle",
         {{"jumpSpeed", ""}, {"sineAngle", ""}},
         "\"Error ! Field can't be null\"",
         "sineAngle"},
        {"equal sizes, zooming",
         {{"mode", "zooming"}, {"minSize", "36"}, {"maxSize", "36"}},
         "Font's max size must be greater than min. size",
         "minSize"},
        {"growing sizes, zooming",
         {{"mode", "zooming"}, {"minSize", "36"}, {"maxSize", "48"}},
         "",
         ""},
        {"equal sizes, horizontal", {{"minSize", "36"}, {"maxSize", "36"}}, "", ""},
        {"empty text", {{"text", ""}}, "\"Error ! Field can't be null\"", "text"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OpenFire();
        // Values are applied in the listed order, so a mode chosen first sets up enablement before
        // the boxes are filled.
        for (const auto& [name, value] : c.values) {
            if (C(name).kind == ControlKind::DropDown) {
                Choose(name, value);
            } else {
                C(name).text = value;  // also boxes the user cannot reach now
            }
        }
        EXPECT_EQ(Refusal(), c.message);
        // An empty focus string marks a passing case, which has no focus to compare.
        if (*c.focus) {
            EXPECT_EQ(Focus(), IdOf(c.focus));
        }
    }
}

TEST_F(ScrollTextPageTest, TextComesFromAndGoesToTheScrollTextFile) {
    // Two lines joined by CRLF load as they are and save back byte for byte, with nothing
    // appended.
    WriteFile(scrollFile, "first\r\nsecond");
    OpenFire();
    EXPECT_EQ(C("text").text, "first\r\nsecond");
    page->SaveValues();
    EXPECT_EQ(ReadFile(scrollFile), "first\r\nsecond");

    Type("text", "one line");
    page->SaveValues();
    // A text holding no CRLF gains one CRLF on save, so "one line" becomes "one line\r\n".
    EXPECT_EQ(ReadFile(scrollFile), "one line\r\n");

    // Bytes as they are: line feeds alone are no line break of this page.
    WriteFile(scrollFile, "a\nb");
    OpenFire();
    page->SaveValues();
    // "a\nb" holds no CRLF either, so it gains a trailing CRLF while its lone line feed stays.
    EXPECT_EQ(ReadFile(scrollFile), "a\nb\r\n");
}

TEST_F(ScrollTextPageTest, MissingScrollTextFileIsToldAndLeavesTheTextEmpty) {
    // With the file gone, opening shows exactly one message and leaves the text empty.
    std::filesystem::remove(scrollFile);
    OpenFire();
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, "Error reading textscroll file");
    EXPECT_EQ(C("text").text, "");
}

TEST_F(ScrollTextPageTest, FontListFollowsStandard) {
    OpenFire();
    EXPECT_TRUE(C("standard").checked);
    EXPECT_EQ(C("fontName").items,
              (std::vector<std::string>{"Courier", "Dialog", "Helvetica", "TimesRoman"}));
    EXPECT_EQ(C("fontName").SelectedText(), "Helvetica");

    // "No" keeps the standard fonts.
    desktop.answers.push_back(MessageAnswer::No);
    // Unticking asks a Yes/No question first. The queued No leaves the box ticked and the list at
    // four fonts.
    Tick("standard", false);
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text,
              "Warning: using not standard fonts can produce different results on different "
              "browsers and computers, continue ?");
    EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Question);
    EXPECT_EQ(desktop.messages[0].buttons, MessageButtons::YesNo);
    EXPECT_TRUE(C("standard").checked);
    EXPECT_EQ(C("fontName").items.size(), 4u);

    // "Yes" offers the desktop's families, first one selected.
    desktop.fontFamilies = {"Zapf", "arial", "", "Hidden"};
    desktop.answers.push_back(MessageAnswer::Yes);
    Tick("standard", false);
    EXPECT_FALSE(C("standard").checked);
    // The empty name and "Hidden" are left out, and the rest are ordered ignoring case; plain byte
    // order would put "Zapf" before "arial". The first family is selected and the sample takes it.
    EXPECT_EQ(C("fontName").items, (std::vector<std::string>{"arial", "Zapf"}));
    EXPECT_EQ(C("fontName").SelectedText(), "arial");
    EXPECT_EQ(C("sample").font.family, "arial");

    // Ticking back restores the standard list with its first item, Courier, selected rather than
    // the shipped Helvetica.
    Tick("standard", true);
    EXPECT_EQ(C("fontName").SelectedText(), "Courier");
}

TEST_F(ScrollTextPageTest, LoadingNonStandardFontsAsksNothing) {
    // Loading with TextStdFont "NO" asks nothing. "Zap" selects "Zapf" by its leading letters, and
    // a name that matches no family falls back to the first one, "Arial".
    settings.WriteSetting("FIRE", "TextStdFont", "NO");
    settings.WriteSetting("FIRE", "TextFont", "Zap");
    desktop.fontFamilies = {"Arial", "Zapf"};
    OpenFire();
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_EQ(C("fontName").SelectedText(), "Zapf");

    settings.WriteSetting("FIRE", "TextFont", "Nowhere");
    OpenFire();
    EXPECT_EQ(C("fontName").SelectedText(), "Arial");
}

TEST_F(ScrollTextPageTest, SampleShowsTextInTheChosenFont) {
    WriteFile(scrollFile, "two\r\nlines");
    OpenFire();
    const Control& sample = C("sample");
    // In horizontal mode the CRLF shows in the sample as two spaces; after vertical is chosen the
    // sample keeps the line break.
    EXPECT_EQ(sample.text, "two  lines");
    EXPECT_EQ(sample.font.family, "Helvetica");
    EXPECT_EQ(sample.font.pointSize, 24);
    EXPECT_TRUE(sample.font.bold);
    EXPECT_FALSE(sample.font.italic);
    EXPECT_EQ(sample.font.colour, (Rgb{255, 255, 0}));

    Choose("mode", "vertical");
    EXPECT_EQ(C("sample").text, "two\r\nlines");
    Choose("size", "48");
    Tick("italic", true);
    // The queued colour is what the colour dialog returns when "colour" is clicked, and the sample
    // takes it together with the new size and italic.
    desktop.colours.push_back(Rgb{1, 2, 3});
    Click("colour");
    EXPECT_EQ(C("sample").font.pointSize, 48);
    EXPECT_TRUE(C("sample").font.italic);
    EXPECT_EQ(C("sample").font.colour, (Rgb{1, 2, 3}));
    Type("text", "new");
    EXPECT_EQ(C("sample").text, "new");
}

TEST_F(ScrollTextPageTest, TextFromFileReplacesTheWholeText) {
    OpenFire();
    // The path queued as the dialog's answer is read whole, trailing CRLF included, and replaces
    // the text.
    WriteFile(dir / "story.txt", "line one\r\nline two\r\n");
    desktop.openFiles.push_back((dir / "story.txt").string());
    Click("fromFile");
    EXPECT_EQ(C("text").text, "line one\r\nline two\r\n");
    ASSERT_FALSE(desktop.fileDialogs.empty());
    EXPECT_EQ(desktop.fileDialogs.back().filters[0].description, "Text Files (*.txt)");

    // A queued path to a missing file shows "Error reading file" and keeps the previous text.
    desktop.openFiles.push_back((dir / "gone.txt").string());
    Click("fromFile");
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, "Error reading file");
    EXPECT_EQ(C("text").text, "line one\r\nline two\r\n");

    // With no path queued, the dialog counts as cancelled.
    Click("fromFile");  // cancelled
    EXPECT_EQ(C("text").text, "line one\r\nline two\r\n");
}

TEST_F(ScrollTextPageTest, SavesEveryKeyOfThePage) {
    OpenFire();
    Choose("mode", "zooming");
    Choose("minSize", "60");
    Choose("maxSize", "172");
    Type("speed", "7");
    page->SaveValues();
    EXPECT_EQ(Read("FIRE", "TextMode"), "zooming");
    EXPECT_EQ(Read("FIRE", "TextSizeMin"), "60");
    EXPECT_EQ(Read("FIRE", "TextSizeMax"), "172");
    // The speed key is spelled "Textspeed", with a small s.
    EXPECT_EQ(Read("FIRE", "Textspeed"), "7");
    EXPECT_EQ(Read("FIRE", "TextFont"), "Helvetica");
    EXPECT_EQ(Read("FIRE", "TextStdFont"), "YES");
    // TextColBlu reads 0, the same as the blue part of the shipped sample colour 255,255,0.
    EXPECT_EQ(Read("FIRE", "TextColBlu"), "0");
}

}  // namespace
}  // namespace velk
