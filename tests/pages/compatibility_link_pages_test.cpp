/*
 * Tests the wizard's Compatibility and Link pages through PageFixture helpers that open a page for
 * an applet key, type, click, tick and choose by control name, and read back control state,
 * refusals, focus and saved settings. Compatibility tests cover presets that touch only controls,
 * spin limits, per-applet enabling, the over-image switch and picker, and the order of empty-field
 * checks. Link tests cover how RegLink, RegNewFrame and RegFrameName from the shared Application
 * section are loaded, normalised and saved. Most tests run a table of cases in a loop, each
 * labelled with SCOPED_TRACE.
 */
#include "pages/page_fixture.h"

namespace velk {
namespace {

using test::PageFixture;
using test::ReadFile;
using test::SpinCase;
using test::WriteFile;

// The refusal text, quotes included, for an empty required field.
constexpr const char* kEmpty = "\"Error ! Field can't be null\"";

class CompatibilityPageTest : public PageFixture {
  protected:
    CompatibilityPageTest() { InstallShippedData(); }
};

// memDelay is typed as 7 first, so each preset visibly overwrites it. The settings file is
// compared before and after, which shows presets never write anything.
TEST_F(CompatibilityPageTest, PresetsOnlyChangeTheControls) {
    struct Case {
        const char* button;
        const char* memDelay;
        const char* priority;
        const char* minSync;
        bool fix;
    } cases[] = {
        {"standardSettings", "1000", "3", "10", false},
        {"compatibility", "15", "1", "30", true},
        {"speed", "1000", "6", "2", false},
    };
    const std::string before = ReadFile(dir / "appletw.ini");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        Open(PageKind::Compatibility, "LAKE");  // the fix is greyed out, presets set it anyway
        Type("memDelay", "7");
        Click(c.button);
        EXPECT_EQ(C("memDelay").text, c.memDelay);
        EXPECT_EQ(C("priority").text, c.priority);
        EXPECT_EQ(C("minSync").text, c.minSync);
        EXPECT_EQ(C("fixNetscape").checked, c.fix);
    }
    EXPECT_EQ(ReadFile(dir / "appletw.ini"), before);
}

// A step that would leave 0..999 leaves the text as it was: 998 up stays 998, and 2 down stays 2.
// A step that lands on a limit is accepted, so 995 up gives 999 and 4 down gives 0. An empty box
// counts as 0, so up gives 4.
TEST_F(CompatibilityPageTest, MinSyncSpinsByFourWithin0To999) {
    const SpinCase cases[] = {
        {"minSyncSpin", "minSync", "998", true, "998"},
        {"minSyncSpin", "minSync", "995", true, "999"},
        {"minSyncSpin", "minSync", "2", false, "2"},
        {"minSyncSpin", "minSync", "4", false, "0"},
        {"minSyncSpin", "minSync", "10", true, "14"},
        {"minSyncSpin", "minSync", "", true, "4"},
    };
    Open(PageKind::Compatibility, "FIRE");
    ExpectSpins(cases);
}

// The Netscape fix is enabled only for the first four keys. The status message is disabled for the
// last four; there it loads as empty and saving overwrites "hello" with an empty value. The
// offsets always start at "0".
TEST_F(CompatibilityPageTest, EntrySetUpDependsOnTheApplet) {
    struct Case {
        const char* key;
        bool fixEnabled;
        bool statusEnabled;
    } cases[] = {
        {"BLOBS", true, true},    {"FIRE", true, true},       {"PLASMA", true, true},
        {"VOXEL", true, true},    {"LAKE", false, true},      {"GALAXY", false, true},
        {"CFADE", false, false},  {"CUBEMENU", false, false}, {"BOOKFLIP", false, false},
        {"MOSAIC", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        settings.WriteSetting(c.key, "StatusMsg", "hello");
        Open(PageKind::Compatibility, c.key, false);
        EXPECT_EQ(C("fixNetscape").enabled, c.fixEnabled);
        EXPECT_EQ(C("xOffset").text, "0");
        EXPECT_EQ(C("yOffset").text, "0");
        page->LoadValues(false);
        EXPECT_EQ(C("statusMsg").enabled, c.statusEnabled);
        EXPECT_EQ(C("statusMsg").text, c.statusEnabled ? "hello" : "");
        page->SaveValues();
        EXPECT_EQ(Read(c.key, "StatusMsg"), c.statusEnabled ? "hello" : "");
    }
}

// Unticking clears the box and disables both the box and browse, and the setting is saved as "NO"
// rather than left empty.
TEST_F(CompatibilityPageTest, OverImageSwitchesItsBoxAndButton) {
    settings.WriteSetting("FIRE", "OverImage", "logo.gif");
    Open(PageKind::Compatibility, "FIRE");
    EXPECT_TRUE(C("overImage").checked);
    EXPECT_EQ(C("overImageBox").text, "logo.gif");
    EXPECT_TRUE(C("browse").enabled);
    Tick("overImage", false);
    EXPECT_FALSE(C("overImageBox").enabled);
    EXPECT_FALSE(C("browse").enabled);
    EXPECT_EQ(C("overImageBox").text, "");
    page->SaveValues();
    EXPECT_EQ(Read("FIRE", "OverImage"), "NO");
}

// The chosen file is copied into the FIRE folder and only its name goes into the box. Its contents
// are not an image, yet no message appears, so the picker does not read an image size here.
TEST_F(CompatibilityPageTest, OverImagePickerCopiesWithoutReadingTheSize) {
    Open(PageKind::Compatibility, "FIRE");
    Tick("overImage", true);
    WriteFile(dir / "pics" / "logo.gif", "not really a picture");
    desktop.openFiles.push_back((dir / "pics" / "logo.gif").string());
    Click("browse");
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_EQ(C("overImageBox").text, "logo.gif");
    EXPECT_EQ(ReadFile(AppletFolder(installDir, "FIRE") + "/logo.gif"), "not really a picture");
}

// Checks run memory delay, then priority, then sync, then the image name (only when ticked), then
// the offsets, which are checked even with no image. The first empty field is refused and gets the
// focus. A case with no focus name expects no refusal.
TEST_F(CompatibilityPageTest, ChecksInOrder) {
    struct Case {
        const char* name;
        std::vector<std::pair<const char*, const char*>> texts;
        bool overImage;
        const char* message;
        const char* focus;
    } cases[] = {
        {"shipped", {}, false, "", ""},
        {"memory delay", {{"memDelay", ""}}, false, kEmpty, "memDelay"},
        {"priority before sync", {{"minSync", ""}, {"priority", ""}}, false, kEmpty, "priority"},
        {"sync", {{"minSync", ""}}, false, kEmpty, "minSync"},
        {"over image without name", {}, true, kEmpty, "overImageBox"},
        {"over image named", {{"overImageBox", "a.gif"}}, true, "", ""},
        {"x offset, also without image", {{"xOffset", ""}}, false, kEmpty, "xOffset"},
        {"y offset", {{"yOffset", ""}}, false, kEmpty, "yOffset"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(PageKind::Compatibility, "PLASMA");
        if (c.overImage)
            Tick("overImage", true);
        for (const auto& [name, text] : c.texts)
            Type(name, text);
        EXPECT_EQ(Refusal(), c.message);
        if (*c.focus) {
            EXPECT_EQ(Focus(), IdOf(c.focus));
        }
    }
}

// Store replaces the whole settings file with only an Application section, and Saved joins the
// three shared keys with '|'.
class LinkPageTest : public PageFixture {
  protected:
    void Store(const char* link, const char* newFrame, const char* frameName) {
        Settings(std::string("[Application]\nRegLink=") + link + "\nRegNewFrame=" + newFrame +
                 "\nRegFrameName=" + frameName + "\n");
    }
    std::string Saved() {
        return Read("", "RegLink") + "|" + Read("", "RegNewFrame") + "|" + Read("", "RegFrameName");
    }
};

// Loading normalises values: "NO" turns the link off and forces NO|_blank on save, "yes" and an
// empty value both count as YES, "_T" becomes "_top", and an unknown name selects "other..." with
// the name in the frame box. The enabled string lists link box, new frame, mode and frame in that
// order.
TEST_F(LinkPageTest, LoadsSharedKeysAndSavesThemBack) {
    struct Case {
        const char* link;
        const char* newFrame;
        const char* frameName;
        // Shown: link box, new frame, mode, frame; enabled: link box, new frame, mode, frame.
        const char* linkBox;
        bool newFrameChecked;
        const char* mode;
        const char* frame;
        const char* enabled;
        const char* saved;
    } cases[] = {
        {"NO", "NO", "_blank", "", false, "_blank", "", "0000", "NO|NO|_blank"},
        {"http://a", "NO", "main", "http://a", false, "_blank", "", "1100", "http://a|NO|_blank"},
        {"http://a", "YES", "_top", "http://a", true, "_top", "", "1110", "http://a|YES|_top"},
        {"http://a", "YES", "_T", "http://a", true, "_top", "", "1110", "http://a|YES|_top"},
        {"http://a", "yes", "main", "http://a", true, "other...", "main", "1111",
         "http://a|YES|main"},
        {"http://a", "", "", "http://a", true, "_blank", "", "1110", "http://a|YES|_blank"},
        // A link switched off also switches the new frame off.
        {"NO", "YES", "_self", "", false, "_blank", "", "0000", "NO|NO|_blank"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.link) + "|" + c.newFrame + "|" + c.frameName);
        Store(c.link, c.newFrame, c.frameName);
        Open(PageKind::Link, "FIRE");
        EXPECT_EQ(C("enableLink").checked, std::string(c.link) != "NO");
        EXPECT_EQ(C("linkBox").text, c.linkBox);
        EXPECT_EQ(C("newFrame").checked, c.newFrameChecked);
        EXPECT_EQ(C("mode").SelectedText(), c.mode);
        EXPECT_EQ(C("frame").text, c.frame);
        std::string enabled;
        for (const char* name : {"linkBox", "newFrame", "mode", "frame"}) {
            enabled += C(name).enabled ? '1' : '0';
        }
        EXPECT_EQ(enabled, c.enabled);
        page->SaveValues();
        EXPECT_EQ(Saved(), c.saved);
    }
}

// Each mode has its own description. Only "other..." keeps the frame box enabled with "main";
// every other mode empties it and saves the mode itself as the frame name.
TEST_F(LinkPageTest, ModesDescribeThemselvesAndOnlyOtherTakesAFrameName) {
    struct Case {
        const char* mode;
        const char* description;
        bool frameEnabled;
        const char* saved;
    } cases[] = {
        {"other...", "Specify name:", true, "http://a|YES|main"},
        {"_blank", "Load in a new blank unnamed browser window", false, "http://a|YES|_blank"},
        {"_self", "Load into the same window the applet occupies", false, "http://a|YES|_self"},
        {"_parent", "Load into the immediate FRAMESET parent", false, "http://a|YES|_parent"},
        {"_top", "Load into the top body of the window", false, "http://a|YES|_top"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Store("http://a", "YES", "main");
        Open(PageKind::Link, "GALAXY");
        Choose("mode", c.mode);
        EXPECT_EQ(C("description").caption, c.description);
        EXPECT_EQ(C("frame").enabled, c.frameEnabled);
        EXPECT_EQ(C("frame").text, c.frameEnabled ? "main" : "");
        page->SaveValues();
        EXPECT_EQ(Saved(), c.saved);
    }
}

// Unticking new frame resets the mode to _blank and disables both mode and frame. Unticking the
// link also unticks new frame, so the typed frame "side" is lost and NO|NO|_blank is saved.
TEST_F(LinkPageTest, SwitchesActOnTheirCompanions) {
    Store("http://a", "YES", "main");
    Open(PageKind::Link, "FIRE");
    Tick("newFrame", false);
    EXPECT_EQ(C("mode").SelectedText(), "_blank");
    EXPECT_FALSE(C("mode").enabled);
    EXPECT_FALSE(C("frame").enabled);
    Tick("newFrame", true);
    EXPECT_TRUE(C("mode").enabled);
    Choose("mode", "other...");
    Type("frame", "side");
    Tick("enableLink", false);
    EXPECT_FALSE(C("newFrame").checked);
    EXPECT_FALSE(C("linkBox").enabled);
    page->SaveValues();
    EXPECT_EQ(Saved(), "NO|NO|_blank");
}

// The mode stays enabled and no refusal appears in each case. CUBEMENU and CFADE save the link as
// "NO" but keep YES|_top, while BOOKFLIP and MOSAIC keep the loaded link behind a greyed switch.
TEST_F(LinkPageTest, AppletsWithLinksPerImage) {
    // CUBEMENU and CFADE neither load nor use the switch; BOOKFLIP and MOSAIC
    // load it but grey it out.
    struct Case {
        const char* key;
        bool switchEnabled;
        bool switchChecked;
        bool linkBoxEnabled;
        const char* saved;
    } cases[] = {
        {"CUBEMENU", false, false, false, "NO|YES|_top"},
        {"CFADE", false, false, false, "NO|YES|_top"},
        {"BOOKFLIP", false, true, true, "http://a|YES|_top"},
        {"MOSAIC", false, true, true, "http://a|YES|_top"},
        {"LENS", true, true, true, "http://a|YES|_top"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Store("http://a", "YES", "_top");
        Open(PageKind::Link, c.key);
        EXPECT_EQ(C("enableLink").enabled, c.switchEnabled);
        EXPECT_EQ(C("enableLink").checked, c.switchChecked);
        EXPECT_EQ(C("linkBox").enabled, c.linkBoxEnabled);
        EXPECT_TRUE(C("mode").enabled);
        EXPECT_EQ(Refusal(), "");
        page->SaveValues();
        EXPECT_EQ(Saved(), c.saved);
    }
}

// An empty link is refused before the frame, and the focus follows whichever field was refused.
// LoadValues(true) ignores FIRE_DEF's RegLink: the link box stays empty and the frame keeps "main"
// from the Application section.
TEST_F(LinkPageTest, ChecksAndDefaultsUseTheApplicationSection) {
    Store("", "YES", "main");
    Open(PageKind::Link, "FIRE");
    EXPECT_EQ(Refusal(), kEmpty);
    EXPECT_EQ(Focus(), IdOf("linkBox"));
    Type("linkBox", "http://b");
    Type("frame", "");
    EXPECT_EQ(Refusal(), kEmpty);
    EXPECT_EQ(Focus(), IdOf("frame"));

    settings.WriteSetting("FIRE_DEF", "RegLink", "http://def");
    page->LoadValues(true);
    EXPECT_EQ(C("linkBox").text, "");
    EXPECT_EQ(C("frame").text, "main");

    // What one applet saves, the next one loads.
    Type("linkBox", "http://shared");
    // The link is saved to the shared Application section, so PLASMA opens with FIRE's value.
    page->SaveValues();
    Open(PageKind::Link, "PLASMA");
    EXPECT_EQ(C("linkBox").text, "http://shared");
}

}  // namespace
}  // namespace velk
