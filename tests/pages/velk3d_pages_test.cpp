// The VELK3D page and the VELK3D script page on the shipped settings.

#include "core/pages/info_box.h"
#include "pages/effect_page_support.h"

namespace velk {
namespace {

using test::CheckCase;
using test::EffectPageFixture;

// The refusal text for any empty required field; the quotes are part of the message.
constexpr const char* kEmpty = "\"Error ! Field can't be null\"";
// The refusal when a render mode needs the phong map but its switch is off.
constexpr const char* kPhongMap = "\"Phong map\" must be set";

class Velk3dPagesTest : public EffectPageFixture {
  protected:
    // Validates a page whose refusal may leave the focus alone.
    std::string RefusalAnyFocus() {
        // Clears the message list first so only this validation counts. An accepted page returns
        // an empty string. A refused one must show exactly one message; if it shows none, the
        // helper returns "(no message)" so the comparison still fails readably.
        desktop.messages.clear();
        if (page->ValidateValues())
            return {};
        EXPECT_EQ(desktop.messages.size(), 1u);
        return desktop.messages.empty() ? "(no message)" : desktop.messages.back().text;
    }
};

// Each case changes the listed controls on the shipped settings and expects the refusal text and
// the control it names, or two empty strings when the page is accepted. Emptying realWidth and
// texture0 together names realWidth, so realWidth is checked first. Fog values 0 and 1000 pass,
// while 1001 and 2000 fail.
TEST_F(Velk3dPagesTest, FirstPageChecksInOrder) {
    // Metal and liquid phong shading need the phong map unless the background is black. Gaussian
    // phong shading needs the gauss map. Mirror view is refused under the Labyrinth script but
    // accepted under the shipped one.
    const CheckCase cases[] = {
        {"shipped", PageKind::Velk3d, "VELK3D", {}, "", ""},
        {"real width",
         PageKind::Velk3d,
         "VELK3D",
         {{"realWidth", ""}, {"texture0", ""}},
         kEmpty,
         "realWidth"},
        {"texture 0", PageKind::Velk3d, "VELK3D", {{"texture0", ""}}, kEmpty, "texture0"},
        {"texture 2 box",
         PageKind::Velk3d,
         "VELK3D",
         {{"texture2Path", ""}},
         kEmpty,
         "texture2Path"},
        {"gauss box off", PageKind::Velk3d, "VELK3D", {{"gaussMap", "NO"}}, "", ""},
        {"fog start",
         PageKind::Velk3d,
         "VELK3D",
         {{"fog", "YES"}, {"fogNear", "1001"}},
         "Error ! The \"Fog start\" parameter range is 0..1000",
         "fogNear"},
        {"fog stop",
         PageKind::Velk3d,
         "VELK3D",
         {{"fog", "YES"}, {"fogFar", "2000"}},
         "Error ! The \"Fog stop\" parameter range is 0..1000",
         "fogFar"},
        {"fog bounds",
         PageKind::Velk3d,
         "VELK3D",
         {{"fog", "YES"}, {"fogNear", "0"}, {"fogFar", "1000"}},
         "",
         ""},
        {"metal without phong",
         PageKind::Velk3d,
         "VELK3D",
         {{"phongMap", "NO"}, {"backRender", "Metal shading"}},
         kPhongMap,
         "phongMap"},
        {"liquid phong without phong",
         PageKind::Velk3d,
         "VELK3D",
         {{"phongMap", "NO"}, {"backRender", "Liquid phong shading"}},
         kPhongMap,
         "phongMap"},
        {"metal on black",
         PageKind::Velk3d,
         "VELK3D",
         {{"phongMap", "NO"}, {"backRender", "Metal shading"}, {"background", "black"}},
         "",
         ""},
        {"gaussian without gauss",
         PageKind::Velk3d,
         "VELK3D",
         {{"gaussMap", "NO"}, {"backRender", "Gaussian phong shading"}},
         "\"Gauss map\" must be set",
         "gaussMap"},
        {"mirror with labyrinth",
         PageKind::Velk3d,
         "VELK3D",
         {{"backRender", "Reflects mirror view"}, {"script", "Labyrinth"}},
         "Reflects mirror view require script 'Objects'",
         "backRender"},
        {"mirror with objects",
         PageKind::Velk3d,
         "VELK3D",
         {{"backRender", "Reflects mirror view"}},
         "",
         ""},
        {"width", PageKind::Velk3d, "VELK3D", {{"width", ""}, {"height", ""}}, kEmpty, "width"},
    };
    ExpectChecks(cases);
}

// The shipped back texture is 2, so unticking texture2 is refused by that texture's name.
// Comparing FocusSerial before and after shows the refusal moves no focus.
TEST_F(Velk3dPagesTest, BackTextureNeedsItsTextureWithoutMovingTheFocus) {
    Open(PageKind::Velk3d, "VELK3D");  // "Back texture" 2
    Tick("texture2", false);
    const int serial = page->Model().FocusSerial();
    EXPECT_EQ(RefusalAnyFocus(), "\"Texture 2\" must be set");
    EXPECT_EQ(page->Model().FocusSerial(), serial);
    Choose("backTexture", "1");
    Tick("texture1", false);
    EXPECT_EQ(RefusalAnyFocus(), "\"Texture 1\" must be set");
    // Texture 0 needs no switch, and the maps are no texture.
    Choose("backTexture", "0");
    Tick("phongMap", false);
    Tick("gaussMap", false);
    EXPECT_EQ(RefusalAnyFocus(), "");
}

// A stored "NO" or empty value loads a texture switch unticked with its path disabled, and
// texture0, which has no switch, shows an empty path. Unticking phongMap empties its path and
// disables its browse button, so the save writes PhongMap empty while GPhongMap keeps the shipped
// "gauss.gif".
TEST_F(Velk3dPagesTest, TextureSwitchesLoadAndSave) {
    settings.WriteSetting("VELK3D", "Texture0", "NO");
    settings.WriteSetting("VELK3D", "Texture1", "NO");
    settings.WriteSetting("VELK3D", "Texture2", "");
    Open(PageKind::Velk3d, "VELK3D");
    EXPECT_EQ(C("texture0").text, "");
    EXPECT_FALSE(C("texture1").checked);
    EXPECT_FALSE(C("texture1Path").enabled);
    EXPECT_FALSE(C("texture2").checked);
    EXPECT_TRUE(C("phongMap").checked);
    EXPECT_EQ(C("phongMapPath").text, "phong.gif");
    EXPECT_TRUE(C("phongMapBrowse").enabled);
    Tick("phongMap", false);
    EXPECT_EQ(C("phongMapPath").text, "");
    EXPECT_FALSE(C("phongMapBrowse").enabled);
    Tick("texture1", true);
    Type("texture1Path", "mine.gif");
    page->SaveValues();
    EXPECT_EQ(Read("VELK3D", "PhongMap"), "");
    EXPECT_EQ(Read("VELK3D", "Texture0"), "");
    EXPECT_EQ(Read("VELK3D", "Texture1"), "mine.gif");
    EXPECT_EQ(Read("VELK3D", "Texture2"), "");
    EXPECT_EQ(Read("VELK3D", "GPhongMap"), "gauss.gif");
}

// The background choice decides what is enabled. "sphere" enables backRender but not blur. "black"
// enables blur and disables backTexture. "colour" disables and unticks blur, enables backColour
// and disables backRender, so the blur ticked under black is saved as "0".
TEST_F(Velk3dPagesTest, FirstPageSwitches) {
    Open(PageKind::Velk3d, "VELK3D");  // fog off, background "sphere"
    EXPECT_FALSE(C("fogNear").enabled);
    Tick("fog", true);
    EXPECT_TRUE(C("fogFar").enabled);
    EXPECT_FALSE(C("blur").enabled);
    EXPECT_TRUE(C("backRender").enabled);
    EXPECT_FALSE(C("backColour").enabled);
    Choose("background", "black");
    EXPECT_TRUE(C("blur").enabled);
    EXPECT_FALSE(C("backTexture").enabled);
    Tick("blur", true);
    Choose("background", "colour");
    EXPECT_FALSE(C("blur").enabled);
    EXPECT_FALSE(C("blur").checked);
    EXPECT_TRUE(C("backColour").enabled);
    EXPECT_FALSE(C("backRender").enabled);
    page->SaveValues();
    EXPECT_EQ(Read("VELK3D", "Fog"), "1");
    EXPECT_EQ(Read("VELK3D", "Blur"), "0");
    EXPECT_EQ(Read("VELK3D", "Backmode"), "colour");

    // The fog's distances count while the fog is off.
    settings.WriteSetting("VELK3D", "Fog", "0");
    // An empty FogNear is still validated while fog is off and its field disabled, so the page is
    // refused with the fog start range message.
    settings.WriteSetting("VELK3D", "FogNear", "");
    Open(PageKind::Velk3d, "VELK3D");
    EXPECT_FALSE(C("fogNear").enabled);
    EXPECT_EQ(Refusal(), "Error ! The \"Fog start\" parameter range is 0..1000");

    // "Interactive mode" and "Blur motion" are on unless stored off.
    settings.WriteSetting("VELK3D", "InterativeMode", "");
    // Backmode "black" is the mode in which blur is enabled, so both empty switches can be seen
    // loading ticked.
    settings.WriteSetting("VELK3D", "Backmode", "black");
    settings.WriteSetting("VELK3D", "Blur", "");
    Open(PageKind::Velk3d, "VELK3D");
    EXPECT_TRUE(C("interactive").checked);
    EXPECT_TRUE(C("blur").checked);
}

// Picking a texture puts its name in the text box and the picture in the applet folder, offered
// under a GIF filter. A 64x128 picture is refused with the size message, and the gauss map path
// keeps "gauss.gif".
TEST_F(Velk3dPagesTest, TexturePickersAndTheInfoBox) {
    Open(PageKind::Velk3d, "VELK3D");
    Pick("texture0Browse", Picture("wall.gif", 64, 64));
    EXPECT_EQ(C("texture0").text, "wall.gif");
    EXPECT_TRUE(InAppletFolder("VELK3D", "wall.gif"));
    EXPECT_EQ(desktop.fileDialogs.back().filters[0].description, "GIF Image file (*.gif)");
    Pick("gaussMapBrowse", Picture("tall.gif", 64, 128));
    EXPECT_EQ(Shown(), "Only 128x128 or 64x64 GIF images allowed!");
    EXPECT_EQ(C("gaussMapPath").text, "gauss.gif");

    // clickInfoBoxLink makes the scripted desktop follow the box's link, so the launch list gains
    // the VELK3D home page under installDir.
    desktop.clickInfoBoxLink = true;
    Click("custom3d");
    ASSERT_EQ(desktop.infoBoxes.size(), 1u);
    const InfoBoxRequest& box = desktop.infoBoxes[0];
    EXPECT_FALSE(box.wide);
    EXPECT_EQ(box.title, "Custom 3D objects ?");
    EXPECT_EQ(box.linkKind, "VELK3D");
    EXPECT_EQ(box.linkText, "Velk 3d Home Page");
    EXPECT_TRUE(box.message.starts_with("This applet is NOT capable of loading custom objects."));
    ASSERT_FALSE(context.launched.empty());
    EXPECT_EQ(context.launched.back(), Velk3dHomePage(installDir));
}

// Rotations must lie in 0..2.0: "0" and "2.0" pass, while "2.01", "-1", "abc" and "0.00" fail.
// sheetAdd takes 3.14 but not 3.15. Emptying sheetHeight and sheetAdd names sheetAdd, so it is
// checked first. A sphere main type skips the sheet fields, so even sheetAdd "9" passes.
TEST_F(Velk3dPagesTest, ScriptPageChecksInOrder) {
    const CheckCase cases[] = {
        {"shipped", PageKind::Velk3dScript, "VELK3D", {}, "", ""},
        {"x 2.0", PageKind::Velk3dScript, "VELK3D", {{"rotX", "2.0"}}, "", ""},
        {"x 0", PageKind::Velk3dScript, "VELK3D", {{"rotX", "0"}}, "", ""},
        {"x 2.01",
         PageKind::Velk3dScript,
         "VELK3D",
         {{"rotX", "2.01"}},
         "Error ! Parameter range is 0 .. 2.0",
         "rotX"},
        {"y abc",
         PageKind::Velk3dScript,
         "VELK3D",
         {{"rotY", "abc"}},
         "Error ! Parameter range is 0 .. 2.0",
         "rotY"},
        {"z 0.00",
         PageKind::Velk3dScript,
         "VELK3D",
         {{"rotZ", "0.00"}},
         "Error ! Parameter range is 0 .. 2.0",
         "rotZ"},
        {"z empty", PageKind::Velk3dScript, "VELK3D", {{"rotZ", ""}}, kEmpty, "rotZ"},
        {"negative x",
         PageKind::Velk3dScript,
         "VELK3D",
         {{"rotX", "-1"}},
         "Error ! Parameter range is 0 .. 2.0",
         "rotX"},
        {"add 3.14", PageKind::Velk3dScript, "VELK3D", {{"sheetAdd", "3.14"}}, "", ""},
        {"add 3.15",
         PageKind::Velk3dScript,
         "VELK3D",
         {{"sheetAdd", "3.15"}},
         "Error ! Parameter range is 0.. 3.14",
         "sheetAdd"},
        {"add before the sheet size",
         PageKind::Velk3dScript,
         "VELK3D",
         {{"sheetHeight", ""}, {"sheetAdd", ""}},
         kEmpty,
         "sheetAdd"},
        {"period 2",
         PageKind::Velk3dScript,
         "VELK3D",
         {{"sheetPeriod2", ""}},
         kEmpty,
         "sheetPeriod2"},
        {"sphere skips the sheet",
         PageKind::Velk3dScript,
         "VELK3D",
         {{"sheetAdd", "9"}, {"sheetHeight", ""}, {"mainType", "sphere"}},
         "",
         ""},
    };
    ExpectChecks(cases);
}

TEST_F(Velk3dPagesTest, ScriptPageNeedsWhatTheFirstPageSaved) {
    // One case per file key the first page saves: the key made empty, the controls changed on this
    // page, and the refusal expected, or an empty text when the key is not needed.
    struct Case {
        const char* name;
        const char* emptied;  // saved key made empty
        std::vector<std::pair<const char*, const char*>> values;
        const char* message;
    } cases[] = {
        {"main phong",
         "PhongMap",
         {{"lightBalls", "0"}},
         "\"Phong map\" must be set, to set go back to previous step"},
        {"lightballs",
         "PhongMap",
         {{"mainRender", "Plain texture"}},
         "\"Phong map\" must be set, to set go back to previous step"},
        {"no phong needed", "PhongMap", {{"mainRender", "Plain texture"}, {"lightBalls", "0"}}, ""},
        {"child gauss",
         "GPhongMap",
         {{"childRender", "Gaussian phong shading"}},
         "\"Gauss map\" must be set, to set go back to previous step"},
        {"child texture",
         "Texture1",
         {},
         "\"Texture 1\" must be set, to set go back to previous step"},
        {"main texture",
         "Texture2",
         {{"mainTexture", "2"}},
         "\"Texture 2\" must be set, to set go back to previous step"},
        {"child off still checked",
         "Texture1",
         {{"childType", "Off"}},
         "\"Texture 1\" must be set, to set go back to previous step"},
    };
    // The phong map is needed while the main render uses it or light balls are on; only "Plain
    // texture" together with lightBalls "0" lets an empty PhongMap pass. Texture1 stays needed
    // even with child type Off.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Restores the shipped settings each round, so only this case's key is empty.
        InstallShippedData();
        settings.WriteSetting("VELK3D", c.emptied, "");
        Open(PageKind::Velk3dScript, "VELK3D");
        for (const auto& [name, value] : c.values)
            Set(name, value);
        // Each refusal here must leave the focus where it was, since the missing value belongs to
        // the first page.
        const int serial = page->Model().FocusSerial();
        EXPECT_EQ(RefusalAnyFocus(), c.message);
        EXPECT_EQ(page->Model().FocusSerial(), serial);
    }
}

// Under the Objects script mainType shows and floor hides. A cone main type disables the sheet
// period and function, and child type Off disables child render and texture. The Labyrinth script
// hides both types, shows floor and walls, disables each listed control and enables animLight.
TEST_F(Velk3dPagesTest, ScriptPageLayoutFollowsTheScript) {
    Open(PageKind::Velk3dScript, "VELK3D");
    EXPECT_EQ(C("script").caption, "Velk 3D script \"Objects\" parameters");
    EXPECT_TRUE(C("mainType").visible);
    EXPECT_FALSE(C("floor").visible);
    EXPECT_FALSE(C("animLight").enabled);
    EXPECT_TRUE(C("mirror").enabled);
    Set("mainType", "cone");
    EXPECT_FALSE(C("sheetPeriod1").enabled);
    EXPECT_FALSE(C("sheetFunction").enabled);
    Set("childType", "Off");
    EXPECT_FALSE(C("childRender").enabled);
    EXPECT_FALSE(C("childTexture").enabled);
    Set("childType", "Cones");
    EXPECT_TRUE(C("childTexture").enabled);

    settings.WriteSetting("VELK3D", "Script", "Labyrinth");
    Open(PageKind::Velk3dScript, "VELK3D");
    EXPECT_EQ(C("script").caption, "Velk 3D script \"Labyrinth\" parameters");
    EXPECT_FALSE(C("mainType").visible);
    EXPECT_FALSE(C("childType").visible);
    EXPECT_TRUE(C("floor").visible);
    EXPECT_TRUE(C("walls").visible);
    const char* listed[] = {"rotX",           "rotY",         "rotZ",         "sheetHeight",
                            "sheetWidth",     "sheetNumX",    "sheetNumY",    "sheetAdd",
                            "sheetAmplitude", "sheetPeriod1", "sheetPeriod2", "sheetFunction",
                            "mirror",         "lightBalls",   "shadow"};
    for (const char* name : listed)
        EXPECT_FALSE(C(name).enabled) << name;
    EXPECT_TRUE(C("animLight").enabled);
}

// Under Labyrinth only the first five fields load and save. The stored RotX "9" is not shown and
// mainType has no selection, yet the save leaves RotX "9" and MainType "sheet" as they were while
// writing MainRender and AimLight.
TEST_F(Velk3dPagesTest, LabyrinthLoadsAndSavesTheFirstFiveOnly) {
    settings.WriteSetting("VELK3D", "Script", "Labyrinth");
    settings.WriteSetting("VELK3D", "RotX", "9");
    Open(PageKind::Velk3dScript, "VELK3D");
    EXPECT_EQ(C("mainRender").SelectedText(), "Phong shading");
    EXPECT_EQ(C("rotX").text, "");
    EXPECT_EQ(C("mainType").selected, -1);
    EXPECT_EQ(Refusal(), "");  // the unloaded fields are disabled, so unchecked
    Set("mainRender", "Plain texture");
    Tick("animLight", true);
    page->SaveValues();
    EXPECT_EQ(Read("VELK3D", "MainRender"), "Plain texture");
    EXPECT_EQ(Read("VELK3D", "AimLight"), "YES");
    EXPECT_EQ(Read("VELK3D", "RotX"), "9");
    EXPECT_EQ(Read("VELK3D", "MainType"), "sheet");

    // The defaults section says "Objects": its other fields load too.
    page->LoadValues(true);
    // The defaults name the Objects script, so rotX loads their "0.3" too.
    EXPECT_EQ(C("rotX").text, "0.3");

    // Saving follows the applet's script at the time of the save.
    settings.WriteSetting("VELK3D", "Script", "Objects");
    // With the applet's Script back to Objects, the same page saves its rotX, replacing "9" with
    // "0.3".
    page->SaveValues();
    EXPECT_EQ(Read("VELK3D", "RotX"), "0.3");
}

// An empty Mirror loads ticked and saves "0" once unticked. LightBalls "9" is not an item and
// falls back to "6", and the stored "stretch" shows as "Stretching spheres". The untouched sheet
// height is written back as "20".
TEST_F(Velk3dPagesTest, ScriptPageKeysAndFallbacks) {
    settings.WriteSetting("VELK3D", "Mirror", "");
    settings.WriteSetting("VELK3D", "LightBalls", "9");
    settings.WriteSetting("VELK3D", "ChildType", "stretch");
    Open(PageKind::Velk3dScript, "VELK3D");
    EXPECT_TRUE(C("mirror").checked);
    EXPECT_EQ(C("lightBalls").SelectedText(), "6");
    EXPECT_EQ(C("childType").SelectedText(), "Stretching spheres");
    Tick("mirror", false);
    Set("shadow", "Lores");
    page->SaveValues();
    EXPECT_EQ(Read("VELK3D", "Mirror"), "0");
    EXPECT_EQ(Read("VELK3D", "Shadow"), "Lores");
    EXPECT_EQ(Read("VELK3D", "LightBalls"), "6");
    EXPECT_EQ(Read("VELK3D", "SheetH"), "20");
}

}  // namespace
}  // namespace velk
