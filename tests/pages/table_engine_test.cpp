// The page engine's load and save rules, one control kind at a time, on a
// small page made for the purpose.

#include <optional>

#include "core/pages/table_page.h"
#include "pages/page_fixture.h"

namespace velk {
namespace {

using test::PageFixture;

// clang-format off
constexpr std::string_view kList[] = {"1", "10", "Abc"};
// Items shared by firstFallback and badFallback. badFallback's fallback "9" is not among them,
// which is how one of the cases ends up with an empty list.
constexpr std::string_view kEightTen[] = {"8", "10"};
// Items of the editable list. A stored "12" is not one of them and loads as the fallback "2", yet
// typing "12" saves it unchanged.
constexpr std::string_view kOneToNine[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
// Out of text order on purpose, so SortedListsKeepTextOrder can see kSorted put them as "10", "2",
// "a", "b".
constexpr std::string_view kUnsorted[] = {"b", "10", "a", "2"};

// One row per control kind, each binding a control name to its settings key and fallback; every
// test's page is built from this table.
constexpr FieldRow kFields[] = {
    Edit("text").Text("T1"),
    Edit("limited").Text("T2").Max(4),
    List("list", {}, kList).Item("L1", "10"),
    List("firstFallback", {}, kEightTen).Item("L2", kFirstItem),
    List("badFallback", {}, kEightTen).Item("L3", "9"),
    List("typed", {}, kOneToNine).Flags(kEditable).Item("L4", "2"),
    List("sorted", {}, kUnsorted).Flags(kSorted).Item("L5", "a"),
    Check("yesNo").YesNo("C1"),
    Check("notNo").YesNo("C2").Flags(kCheckedUnlessOff),
    Check("oneZero").Forms("C3", "1", "0"),
    Radio("first").Pair("R1", "1", "2", "second"),
    Radio("second"),
    Check("optional").Optional("O1", "optionalBox"),
    Edit("optionalBox"),
    ColourButton("colour").ColourKeys("CR", "CG", "CB"),
    TextscrollSwitch(0),
};
// clang-format on
constexpr PageTable kTable{.fields = kFields};

class TableEngineTest : public PageFixture {
  protected:
    // Builds a fresh page under the FIRE key on each call, replacing the last one, so a test can
    // save and reopen to see what a new load makes of the file. With load false the controls keep
    // their unloaded state.
    ParameterPage& OpenTestPage(bool load = true) {
        context.key = "FIRE";
        page = std::make_unique<ParameterPage>(PageKind::Fire, context, MakeTablePage(kTable));
        if (load)
            page->LoadValues(false);
        return *page;
    }

    // What a control shows, in one text.
    std::string Shown(std::string_view name) {
        // Folds every kind into one string so the case table compares a single value: drop-downs
        // by selected text, check boxes as "[x]" or "[ ]", radios as "(o)" or "( )", anything else
        // by its text.
        const Control& control = C(name);
        switch (control.kind) {
            case ControlKind::DropDown:
                return control.SelectedText();
            case ControlKind::CheckBox:
                // The optional box saves the text of its companion edit box, so both are shown
                // together, e.g. "[x] pic.gif".
                if (name == "optional") {
                    return std::string(control.checked ? "[x] " : "[ ] ") + C("optionalBox").text;
                }
                return control.checked ? "[x]" : "[ ]";
            case ControlKind::Radio:
                return control.checked ? "(o)" : "( )";
            default:
                return control.text;
        }
    }
};

// One round trip: the value stored under key (or none), what the control shows after loading, and
// what the key holds after saving.
struct LoadSaveCase {
    const char* field;
    const char* key;
    std::optional<const char*> stored;  // nullopt: the key is missing
    const char* shown;
    const char* saved;
};

TEST_F(TableEngineTest, EachControlKindLoadsAndSavesByItsRule) {
    // Worked cases: L1 falls back to "10" for a missing key or "9"; C1 ticks only on "YES", so
    // "yes" saves "NO"; notNo unticks only on "NO"; an R1 of "3" ticks neither radio yet saves
    // "2"; Textscroll ticks only for "firescr.txt".
    const LoadSaveCase cases[] = {
        {"text", "T1", "abc  def", "abc  def", "abc  def"},
        {"text", "T1", std::nullopt, "", ""},
        // The input limit holds for typing, not for what the file holds.
        {"limited", "T2", "123456", "123456", "123456"},
        {"list", "L1", "1", "1", "1"},
        {"list", "L1", "abc", "Abc", "Abc"},
        {"list", "L1", "a", "Abc", "Abc"},
        {"list", "L1", "9", "10", "10"},
        {"list", "L1", std::nullopt, "10", "10"},
        {"firstFallback", "L2", "x", "8", "8"},
        {"badFallback", "L3", "1", "10", "10"},
        {"badFallback", "L3", "9", "", ""},
        {"typed", "L4", "12", "2", "2"},
        {"typed", "L4", "7", "7", "7"},
        {"sorted", "L5", "1", "10", "10"},
        {"yesNo", "C1", "YES", "[x]", "YES"},
        {"yesNo", "C1", "yes", "[ ]", "NO"},
        {"yesNo", "C1", std::nullopt, "[ ]", "NO"},
        {"notNo", "C2", "NO", "[ ]", "NO"},
        {"notNo", "C2", "no", "[x]", "YES"},
        {"notNo", "C2", std::nullopt, "[x]", "YES"},
        {"oneZero", "C3", "1", "[x]", "1"},
        {"oneZero", "C3", "YES", "[ ]", "0"},
        {"first", "R1", "1", "(o)", "1"},
        {"first", "R1", "3", "( )", "2"},
        {"second", "R1", "2", "(o)", "2"},
        {"optional", "O1", "NO", "[ ] ", "NO"},
        {"optional", "O1", "pic.gif", "[x] pic.gif", "pic.gif"},
        {"optional", "O1", std::nullopt, "[x] ", ""},
        {"textscroll", "Textscroll", "firescr.txt", "[x]", "firescr.txt"},
        {"textscroll", "Textscroll", "plasmscr.txt", "[ ]", "NO"},
        {"textscroll", "Textscroll", "NO", "[ ]", "NO"},
        {"textscroll", "Textscroll", std::nullopt, "[ ]", "NO"},
    };
    // Each case writes its own settings and opens a new page, so no case sees what the one before
    // saved.
    for (const LoadSaveCase& c : cases) {
        SCOPED_TRACE(std::string(c.field) + " <- " + (c.stored ? *c.stored : "(missing)"));
        // With no stored value the settings text is empty, so both the FIRE section and the key
        // are absent.
        Settings(c.stored ? std::string("[FIRE]\n") + c.key + "=" + *c.stored + "\n" : "");
        OpenTestPage();
        EXPECT_EQ(Shown(c.field), c.shown);
        page->SaveValues();
        EXPECT_EQ(Read("FIRE", c.key), c.saved);
    }
}

// Components keep only their leading decimal digits and are held to 0..255: "12abc" gives 12,
// "abc" gives 0, "300" gives 255.
TEST_F(TableEngineTest, ColourComponentsReadAsDecimalNumbersWithinAByte) {
    Settings("[FIRE]\nCR=12abc\nCG=abc\nCB=300\n");
    OpenTestPage();
    EXPECT_EQ(C("colour").colour, (Rgb{12, 0, 255}));
    // The scripted desktop answers the next colour dialog with this queued colour; the later click
    // finds the queue empty.
    desktop.colours.push_back(Rgb{1, 2, 3});
    Click("colour");
    EXPECT_EQ(C("colour").colour, (Rgb{1, 2, 3}));
    page->SaveValues();
    // Each component is saved under its own key in decimal, so 1, 2 and 3 join to "123".
    EXPECT_EQ(Read("FIRE", "CR") + Read("FIRE", "CG") + Read("FIRE", "CB"), "123");

    Click("colour");  // cancelled: unchanged
    EXPECT_EQ(C("colour").colour, (Rgb{1, 2, 3}));
}

TEST_F(TableEngineTest, TextscrollSwitchTellsTheWizardOnLoadAndOnEveryClick) {
    Settings("[FIRE]\nTextscroll=firescr.txt\n");
    context.scrollText = false;
    OpenTestPage();
    EXPECT_TRUE(context.scrollText);
    Tick("textscroll", false);
    EXPECT_FALSE(context.scrollText);
    EXPECT_EQ(Read("FIRE", "Textscroll"), "firescr.txt");  // nothing saved yet
    Tick("textscroll", true);
    EXPECT_TRUE(context.scrollText);
}

// LoadValues(true) takes every field from FIRE_DEF, so T1, which FIRE_DEF lacks, empties the text
// box. Only SaveValues writes, and only to FIRE.
TEST_F(TableEngineTest, DefaultsComeFromTheDefSectionAndReachTheFileOnlyWhenSaved) {
    Settings("[FIRE]\nT1=mine\nC1=NO\n[FIRE_DEF]\nC1=YES\nL1=1\n");
    OpenTestPage();
    page->LoadValues(true);
    EXPECT_EQ(Shown("text"), "");  // the defaults lack T1
    EXPECT_EQ(Shown("yesNo"), "[x]");
    EXPECT_EQ(Shown("list"), "1");
    EXPECT_EQ(Read("FIRE", "T1"), "mine");
    page->SaveValues();
    EXPECT_EQ(Read("FIRE", "T1"), "");
    EXPECT_EQ(Read("FIRE", "C1"), "YES");
    EXPECT_EQ(Read("FIRE_DEF", "T1"), "");
    EXPECT_EQ(Read("FIRE_DEF", "Textscroll"), "");
}

// Max(4) cuts typing to "1234", while the unlimited field takes all 120 characters and the save
// stores the first 99.
TEST_F(TableEngineTest, TypedTextKeepsTheInputLimitAndIsSavedCutTo99) {
    OpenTestPage();
    Type("limited", "123456");
    EXPECT_EQ(C("limited").text, "1234");
    const std::string longText(120, 'x');
    Type("text", longText);
    EXPECT_EQ(C("text").text, longText);
    page->SaveValues();
    EXPECT_EQ(Read("FIRE", "T1"), std::string(99, 'x'));
}

TEST_F(TableEngineTest, TypedListTextIsSavedAsTyped) {
    OpenTestPage();
    Type("typed", "12");
    page->SaveValues();
    EXPECT_EQ(Read("FIRE", "L4"), "12");
    // Reopening reads "12" back; it is not an item, so the list shows the fallback "2".
    OpenTestPage();
    EXPECT_EQ(Shown("typed"), "2");
    Choose("typed", "5");
    page->SaveValues();
    EXPECT_EQ(Read("FIRE", "L4"), "5");
}

TEST_F(TableEngineTest, RadiosOfAPairExcludeEachOther) {
    Settings("[FIRE]\nR1=1\n");
    OpenTestPage();
    // Ticking second unticks first, and unticking a ticked radio is ignored, so R1 saves second's
    // value "2".
    Tick("second", true);
    EXPECT_EQ(Shown("first") + Shown("second"), "( )(o)");
    Tick("second", false);  // clicking a ticked radio keeps it ticked
    EXPECT_EQ(Shown("second"), "(o)");
    page->SaveValues();
    EXPECT_EQ(Read("FIRE", "R1"), "2");
}

TEST_F(TableEngineTest, SortedListsKeepTextOrder) {
    OpenTestPage(false);
    // kSorted orders the items as text; without the flag the list keeps its table order.
    EXPECT_EQ(C("sorted").items, (std::vector<std::string>{"10", "2", "a", "b"}));
    EXPECT_EQ(C("list").items, (std::vector<std::string>{"1", "10", "Abc"}));
}

TEST_F(TableEngineTest, EventsOnDisabledControlsAreIgnored) {
    OpenTestPage();
    // A disabled control drops the typed text, so the field keeps its empty loaded value.
    C("text").enabled = false;
    Type("text", "new");
    EXPECT_EQ(C("text").text, "");
}

}  // namespace
}  // namespace velk
