/*
 * Palette and fractal effect pages (FIRE, PLASMA, BLOBS, LIFE2D, MANDEL, IFSFRACT, GALAXY, HUEROT)
 * are tested through EffectPageFixture, which opens a page on a private installation, sends typed,
 * ticked, chosen and clicked events as the view would, and reads back control state and the
 * settings file. Most tests open a page, act on it, then either validate with Refusal() or call
 * SaveValues() and read the stored keys. The picker tests also script the desktop's file and
 * colour dialogs by queuing answers in the ScriptedDesktop before the click that opens them.
 */
#include "pages/effect_page_support.h"

namespace velk {
namespace {

using test::CheckCase;
using test::EffectPageFixture;
using test::LayoutCase;
using test::ReadFile;
using test::SpinCase;
using test::WriteFile;

// The quotes belong to the message text itself, so comparisons must keep them.
constexpr const char* kEmpty = "\"Error ! Field can't be null\"";
constexpr const char* kInvalid = "Error ! Invalid value";

class PaletteEffectPagesTest : public EffectPageFixture {};

TEST_F(PaletteEffectPagesTest, ChecksInOrder) {
    // Each case lists the boxes to type and the refusal expected with the control that should take
    // the focus, where "" and "" mean the page is accepted. Cases that fill two bad boxes pin down
    // which check comes first: gen3 wins over red1, the first row (blue1) over the second (red2),
    // width over height, and i over width.
    const CheckCase cases[] = {
        // FIRE
        {"fire shipped", PageKind::Fire, "FIRE", {}, "", ""},
        {"fire light 128",
         PageKind::Fire,
         "FIRE",
         {{"defLight", "128"}},
         "Error ! The parameter range is 0...127",
         "defLight"},
        {"fire light 0", PageKind::Fire, "FIRE", {{"defLight", "0"}}, "", ""},
        {"fire light empty",
         PageKind::Fire,
         "FIRE",
         {{"defLight", ""}},
         "Error ! The parameter range is 0...127",
         "defLight"},
        {"fire start 0",
         PageKind::Fire,
         "FIRE",
         {{"cutStart", "0"}},
         "Error ! The parameter range is 1...127",
         "cutStart"},
        {"fire value 128",
         PageKind::Fire,
         "FIRE",
         {{"cutValue", "128"}},
         "Error ! The parameter range is 1...127",
         "cutValue"},
        {"fire start = value",
         PageKind::Fire,
         "FIRE",
         {{"cutStart", "40"}, {"cutValue", "40"}},
         "",
         ""},
        {"fire start < value",
         PageKind::Fire,
         "FIRE",
         {{"cutStart", "30"}, {"cutValue", "40"}},
         "Error ! Fire cut value can't be greater than fire start value",
         "cutStart"},
        // PLASMA
        {"plasma gen 1 = 7",
         PageKind::Plasma,
         "PLASMA",
         {{"gen1", "7"}},
         "Error ! The parameter range is 8...2000",
         "gen1"},
        {"plasma gen 1 = 8", PageKind::Plasma, "PLASMA", {{"gen1", "8"}}, "", ""},
        {"plasma gen 3 = 257",
         PageKind::Plasma,
         "PLASMA",
         {{"gen3", "257"}, {"red1", "999"}},
         "Error ! The parameter range is 3...256",
         "gen3"},
        {"plasma first boxes before second",
         PageKind::Plasma,
         "PLASMA",
         {{"red2", "256"}, {"blue1", "256"}},
         "Error ! The parameter range is 0...255",
         "blue1"},
        {"plasma second blue",
         PageKind::Plasma,
         "PLASMA",
         {{"blue2", ""}},
         "Error ! The parameter range is 0...255",
         "blue2"},
        {"plasma width",
         PageKind::Plasma,
         "PLASMA",
         {{"width", ""}, {"height", ""}},
         kEmpty,
         "width"},
        {"plasma height", PageKind::Plasma, "PLASMA", {{"height", ""}}, kEmpty, "height"},
        // BLOBS
        {"blobs I", PageKind::Blobs, "BLOBS", {{"i", ""}, {"width", ""}}, kEmpty, "i"},
        {"blobs K", PageKind::Blobs, "BLOBS", {{"k", ""}}, kEmpty, "k"},
        {"blobs width", PageKind::Blobs, "BLOBS", {{"width", ""}}, kEmpty, "width"},
        // LIFE2D
        {"life shipped", PageKind::Life2d, "LIFE2D", {}, "", ""},
        {"life height", PageKind::Life2d, "LIFE2D", {{"height", ""}}, kEmpty, "height"},
        // MANDEL
        {"mandel start x", PageKind::Mandel, "MANDEL", {{"xStart", ""}}, kEmpty, "xStart"},
        {"mandel start y", PageKind::Mandel, "MANDEL", {{"yStart", ""}}, kEmpty, "yStart"},
        {"mandel negative", PageKind::Mandel, "MANDEL", {{"xMin", "-120"}}, "", ""},
        {"mandel letters", PageKind::Mandel, "MANDEL", {{"xMin", "abc"}}, kInvalid, "xMin"},
        {"mandel empty", PageKind::Mandel, "MANDEL", {{"yMax", ""}}, kInvalid, "yMax"},
        {"mandel blank", PageKind::Mandel, "MANDEL", {{"yMin", " 5"}}, kInvalid, "yMin"},
        // IFSFRACT
        {"ifs dimension", PageKind::Ifsfract, "IFSFRACT", {{"dim", ""}}, kEmpty, "dim"},
        {"ifs morph", PageKind::Ifsfract, "IFSFRACT", {{"morph", ""}}, kEmpty, "morph"},
        {"ifs rotation", PageKind::Ifsfract, "IFSFRACT", {{"rotSpeed", "x"}}, kInvalid, "rotSpeed"},
        {"ifs rotation 2", PageKind::Ifsfract, "IFSFRACT", {{"rotSpeed2", "-3"}}, "", ""},
        {"ifs decline 0.5", PageKind::Ifsfract, "IFSFRACT", {{"decline", "0.5"}}, "", ""},
        {"ifs decline 0", PageKind::Ifsfract, "IFSFRACT", {{"decline", "0"}}, "", ""},
        {"ifs decline 0.0",
         PageKind::Ifsfract,
         "IFSFRACT",
         {{"decline", "0.0"}},
         kInvalid,
         "decline"},
        {"ifs decline x", PageKind::Ifsfract, "IFSFRACT", {{"decline", "x"}}, kInvalid, "decline"},
        {"ifs decline empty", PageKind::Ifsfract, "IFSFRACT", {{"decline", ""}}, kEmpty, "decline"},
        {"ifs length", PageKind::Ifsfract, "IFSFRACT", {{"length", ""}}, kEmpty, "length"},
        {"ifs step in use",
         PageKind::Ifsfract,
         "IFSFRACT",
         {{"progress", "YES"}, {"penProgr", ""}},
         kEmpty,
         "penProgr"},
        {"ifs step unused",
         PageKind::Ifsfract,
         "IFSFRACT",
         {{"penProgr", ""}, {"progress", "NO"}},
         "",
         ""},
        // GALAXY
        {"galaxy 0.0", PageKind::Galaxy, "GALAXY", {{"dinamic", "0.0"}}, "", ""},
        {"galaxy 00", PageKind::Galaxy, "GALAXY", {{"dinamic", "00"}}, kInvalid, "dinamic"},
        {"galaxy empty", PageKind::Galaxy, "GALAXY", {{"dinamic", ""}}, "", ""},
        {"galaxy word", PageKind::Galaxy, "GALAXY", {{"dinamic", "abc"}}, kInvalid, "dinamic"},
        // HUEROT
        {"hue 1000", PageKind::Huerot, "HUEROT", {{"hueShift", "1000"}}, "", ""},
        {"hue 1001",
         PageKind::Huerot,
         "HUEROT",
         {{"hueShift", "1001"}},
         "Error ! Hueshift range is 0...1000",
         "hueShift"},
        {"hue 0", PageKind::Huerot, "HUEROT", {{"hueShift", "0"}}, "", ""},
        {"hue empty", PageKind::Huerot, "HUEROT", {{"hueShift", ""}}, kEmpty, "hueShift"},
    };
    // The progress switch decides whether penProgr is checked at all: empty is refused only with
    // "YES". MANDEL accepts a leading minus but refuses a leading blank, and IFSFRACT decline
    // accepts "0" while refusing "0.0".
    ExpectChecks(cases);
}

// Red1 is written straight to the store, so the page loads a value it could not produce itself.
TEST_F(PaletteEffectPagesTest, StoredValuesOutsideTheRangesAreRefused) {
    settings.WriteSetting("PLASMA", "Red1", "-5");
    Open(PageKind::Plasma, "PLASMA");
    EXPECT_EQ(Refusal(), "Error ! The parameter range is 0...255");
    // The refused box, not the first box of the page, takes the focus.
    EXPECT_EQ(Focus(), IdOf("red1"));
    // A refused page writes nothing.
    EXPECT_EQ(Read("PLASMA", "Red1"), "-5");
}

// The shown size is the internal size times the resolution, and it is read-only.
TEST_F(PaletteEffectPagesTest, FireSizeIsDerivedAndNeverStored) {
    Open(PageKind::Fire, "FIRE");  // shipped 640 x 240, resolutions 1 and 1
    EXPECT_EQ(C("width").text, "640");
    EXPECT_EQ(C("height").text, "240");
    EXPECT_TRUE(C("width").readOnly);
    Type("fireWidth", "80");
    Choose("xRes", "3");
    // 80 times 3 gives 240.
    EXPECT_EQ(C("width").text, "240");
    Choose("yRes", "5");
    // 240 times 5 gives 1200; one spin step on the height then gives 241 times 5, which is 1205.
    EXPECT_EQ(C("height").text, "1200");
    SpinUp("fireHeightSpin");
    EXPECT_EQ(C("fireHeight").text, "241");
    EXPECT_EQ(C("height").text, "1205");
    page->SaveValues();
    // The derived Width and Height never reach the file, while the inputs FireWidth and XRes do.
    EXPECT_EQ(Read("FIRE", "Width"), "");
    EXPECT_EQ(Read("FIRE", "Height"), "");
    EXPECT_EQ(Read("FIRE", "FireWidth"), "80");
    EXPECT_EQ(Read("FIRE", "XRes"), "3");
}

TEST_F(PaletteEffectPagesTest, FireSpinsStayInTheirRanges) {
    // fireWidth and fireHeight move by 1 within 1...1024 and from 1 up. defLight moves by 4 within
    // 0...127, and a step that would leave the range is not taken rather than clamped: 124 up
    // would be 128 and stays 124, and 3 down would be -1 and stays 3.
    const SpinCase cases[] = {
        {"fireWidthSpin", "fireWidth", "1024", true, "1024"},
        {"fireWidthSpin", "fireWidth", "1023", true, "1024"},
        {"fireWidthSpin", "fireWidth", "1", false, "1"},
        {"fireHeightSpin", "fireHeight", "2", false, "1"},
        {"defLightSpin", "defLight", "124", true, "124"},
        {"defLightSpin", "defLight", "123", true, "127"},
        {"defLightSpin", "defLight", "3", false, "3"},
        {"defLightSpin", "defLight", "4", false, "0"},
    };
    Open(PageKind::Fire, "FIRE");
    ExpectSpins(cases);
}

TEST_F(PaletteEffectPagesTest, FireModeRadioPair) {
    // The stored form 3 shows as convex and is written back as 2 on the next save, so saving
    // normalises it.
    settings.WriteSetting("FIRE", "FireForm", "3");
    Open(PageKind::Fire, "FIRE");
    EXPECT_FALSE(C("rectangle").checked);
    EXPECT_TRUE(C("convex").checked);
    page->SaveValues();
    EXPECT_EQ(Read("FIRE", "FireForm"), "2");
    // The two boxes are a radio pair: ticking one unticks the other.
    Tick("rectangle", true);
    EXPECT_FALSE(C("convex").checked);
    page->SaveValues();
    EXPECT_EQ(Read("FIRE", "FireForm"), "1");
}

TEST_F(PaletteEffectPagesTest, IfsfractSwitchesEnableTheirFields) {
    // penProgr follows the progress switch; the path box and its button follow backImage.
    Open(PageKind::Ifsfract, "IFSFRACT");  // shipped: progress on, no back image
    EXPECT_TRUE(C("penProgr").enabled);
    EXPECT_FALSE(C("backImagePath").enabled);
    EXPECT_FALSE(C("backImageButton").enabled);
    Tick("progress", false);
    EXPECT_FALSE(C("penProgr").enabled);
    Tick("backImage", true);
    EXPECT_TRUE(C("backImagePath").enabled);
    EXPECT_TRUE(C("backImageButton").enabled);
    Type("backImagePath", "back.jpg");
    page->SaveValues();
    EXPECT_EQ(Read("IFSFRACT", "BackImage"), "back.jpg");
    // Unticking backImage clears the typed path, and the empty choice is stored as "NO".
    Tick("backImage", false);
    EXPECT_EQ(C("backImagePath").text, "");
    EXPECT_FALSE(C("backImageButton").enabled);
    page->SaveValues();
    EXPECT_EQ(Read("IFSFRACT", "BackImage"), "NO");
    EXPECT_EQ(Read("IFSFRACT", "Progress"), "NO");
}

TEST_F(PaletteEffectPagesTest, GalaxyRandomIsStoredAsOneOrZeroAndLocksTheScript) {
    // "YES" is not read as ticked; only the stored digits are tested here, and a save rewrites the
    // key as "0".
    settings.WriteSetting("GALAXY", "Random", "YES");
    Open(PageKind::Galaxy, "GALAXY");
    EXPECT_FALSE(C("random").checked);
    EXPECT_TRUE(C("script").enabled);
    page->SaveValues();
    EXPECT_EQ(Read("GALAXY", "Random"), "0");
    Tick("random", true);
    EXPECT_FALSE(C("script").enabled);
    page->SaveValues();
    EXPECT_EQ(Read("GALAXY", "Random"), "1");
    // Reopening reads "1" back as ticked, so the script stays locked.
    Open(PageKind::Galaxy, "GALAXY");
    EXPECT_FALSE(C("script").enabled);
}

TEST_F(PaletteEffectPagesTest, LifeDensityKeepsTypedText) {
    Open(PageKind::Life2d, "LIFE2D");
    // The typed text is stored as it stands, while the reopened list selects "2".
    Type("density", "12");
    page->SaveValues();
    EXPECT_EQ(Read("LIFE2D", "LifeDensity"), "12");
    Open(PageKind::Life2d, "LIFE2D");
    EXPECT_EQ(C("density").SelectedText(), "2");
}

TEST_F(PaletteEffectPagesTest, LifeColoursComeFromTheColourChoice) {
    Open(PageKind::Life2d, "LIFE2D");
    EXPECT_EQ(C("foreColour").colour, (Rgb{128, 255, 128}));
    // The queued colour is what the colour dialog returns for the next click.
    desktop.colours.push_back(Rgb{10, 20, 30});
    Click("backColour");
    page->SaveValues();
    EXPECT_EQ(Read("LIFE2D", "BackColorR") + "," + Read("LIFE2D", "BackColorG") + "," +
                  Read("LIFE2D", "BackColorB"),
              "10,20,30");
    // The foreground colour, untouched, keeps its shipped green 255.
    EXPECT_EQ(Read("LIFE2D", "ForColorG"), "255");
}

TEST_F(PaletteEffectPagesTest, HuerotResolutionRescalesTheSize) {
    // Each stored triple is split on its two commas into Res, Width and Height.
    struct Case {
        const char* stored;  // Res, Width, Height
        std::vector<const char*> choices;
        const char* size;
    } cases[] = {
        {"1,320,200", {"2"}, "640x400"},
        {"1,320,200", {"2", "3"}, "960x600"},
        {"2,641,401", {"1"}, "320x200"},
        {"3,100,50", {"2", "4"}, "132x64"},
        // A stored resolution that is no number counts as the list's fallback.
        {"x,320,200", {"2"}, "640x400"},
        {"2,,abc", {"3"}, "0x0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        std::string stored = c.stored;
        const size_t a = stored.find(',');
        // The second search starts after the first comma; substr takes b - a - 1 characters, so an
        // empty width gives "".
        const size_t b = stored.find(',', a + 1);
        settings.WriteSetting("HUEROT", "Res", stored.substr(0, a));
        settings.WriteSetting("HUEROT", "Width", stored.substr(a + 1, b - a - 1));
        settings.WriteSetting("HUEROT", "Height", stored.substr(b + 1));
        Open(PageKind::Huerot, "HUEROT");
        for (const char* choice : c.choices)
            Choose("res", choice);
        EXPECT_EQ(C("width").text + "x" + C("height").text, c.size);
    }
}

class PickerTest : public PaletteEffectPagesTest {
  protected:
    // The sample picture is copied out of the applet folder so that picking it has to copy it back
    // in.
    PickerTest() {
        picture = (dir / "pictures" / "photo.jpg").string();
        std::filesystem::create_directories(dir / "pictures");
        std::filesystem::copy_file(
            std::filesystem::path(VELK_SOURCE_DATA_DIR) / "Applet/huerot/sample.jpg", picture);
    }
    std::string picture;  // 640 x 400
};

TEST_F(PickerTest, HuerotImageSetsTheSizeTimesTheResolutionAndIsCopied) {
    Open(PageKind::Huerot, "HUEROT");
    // The picture's 640x400 times the chosen resolution 2 gives 1280x800.
    Choose("res", "2");
    // The queued path answers the next open-file dialog; the second click finds the queue empty
    // and is taken as cancelled.
    desktop.openFiles.push_back(picture);
    Click("browse");
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_EQ(C("width").text + "x" + C("height").text, "1280x800");
    // The box shows only the file name; the file itself is copied into the applet's folder.
    EXPECT_EQ(C("image").text, "photo.jpg");
    EXPECT_TRUE(std::filesystem::exists(AppletFolder(installDir, "HUEROT") + "/photo.jpg"));
    ASSERT_EQ(desktop.fileDialogs.size(), 1u);
    EXPECT_EQ(desktop.fileDialogs[0].filters[0].description, "Image file (*.jpg; *.gif)");

    Click("browse");  // cancelled: nothing changes
    EXPECT_EQ(C("image").text, "photo.jpg");
}

TEST_F(PickerTest, FailedCopyKeepsTheOldNameButNotTheOldSize) {
    settings.WriteSetting("HUEROT", "Width", "10");
    settings.WriteSetting("HUEROT", "Height", "10");
    Open(PageKind::Huerot, "HUEROT");
    // Removing the applet folder makes the copy fail.
    std::filesystem::remove_all(AppletFolder(installDir, "HUEROT"));
    desktop.openFiles.push_back(picture);
    Click("browse");
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text, "Error ! Problem when copying file in applet directory");
    EXPECT_EQ(desktop.messages[0].icon, MessageIcon::Stop);
    EXPECT_EQ(C("image").text, "sample.jpg");
    // The name stays but the size is taken from the picked picture, not from the stored 10x10.
    EXPECT_EQ(C("width").text + "x" + C("height").text, "640x400");
}

TEST_F(PickerTest, UnreadablePicturesChangeNothing) {
    Open(PageKind::Huerot, "HUEROT");
    // A text file with an image extension cannot be measured, so the pick is refused before
    // anything is copied.
    WriteFile(dir / "pictures" / "notes.jpg", "plain text");
    desktop.openFiles.push_back((dir / "pictures" / "notes.jpg").string());
    Click("browse");
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(C("image").text, "sample.jpg");
    EXPECT_FALSE(std::filesystem::exists(AppletFolder(installDir, "HUEROT") + "/notes.jpg"));
}

TEST_F(PickerTest, IfsfractBackgroundMustHaveTheAppletSize) {
    Open(PageKind::Ifsfract, "IFSFRACT");
    Tick("backImage", true);
    // The background is compared with the typed applet size, 640x401 against the picture's
    // 640x400, and is refused without a path.
    Type("width", "640");
    Type("height", "401");
    desktop.openFiles.push_back(picture);
    Click("backImageButton");
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(desktop.messages[0].text,
              "Error ! The applet and background image must be the same size");
    EXPECT_EQ(C("backImagePath").text, "");

    // With matching sizes the same picture is accepted.
    Type("height", "400");
    desktop.openFiles.push_back(picture);
    Click("backImageButton");
    EXPECT_EQ(C("backImagePath").text, "photo.jpg");
}

TEST_F(PaletteEffectPagesTest, LayoutFacts) {
    // Label texts, including their spelling and trailing blanks, are compared exactly as shown.
    const LayoutCase cases[] = {
        {PageKind::Fire, "FIRE", "fireWidth", nullptr, "\"Internal\" fire width", 4},
        {PageKind::Fire, "FIRE", "xRes", nullptr, "Multiply factor of witdh", 0},
        {PageKind::Fire, "FIRE", "textscroll", nullptr, "Enable/disable scroll text of the applet",
         0},
        {PageKind::Plasma, "PLASMA", "red1", nullptr, "Multipliers of tonality (0..255)", 3},
        {PageKind::Blobs, "BLOBS", "minSpeed", nullptr, "Minimun speed (1..15)", 0},
        {PageKind::Mandel, "MANDEL", "xMax", nullptr, "X zoom max (suggested: -120) ", 10},
        {PageKind::Ifsfract, "IFSFRACT", "decline", nullptr,
         "Controls the decline of the length of lines drawn for each iteration (0.1..0.9)", 4},
        {PageKind::Galaxy, "GALAXY", "persist", nullptr, "Light persistence (0..128, 0 disabled)",
         3},
        {PageKind::Huerot, "HUEROT", "width", nullptr, "Applet's x size ", 0},
        {PageKind::Huerot, "HUEROT", "hueShift", nullptr, "Speed of hue shifting (1..1000)", 4},
    };
    ExpectLayout(cases);
    Open(PageKind::Mandel, "MANDEL", false);
    // C() throws through IdOf when the page has no control of that name.
    EXPECT_THROW(C("textscroll"), std::logic_error);  // MANDEL has no scroll text
    Open(PageKind::Huerot, "HUEROT", false);
    EXPECT_TRUE(C("width").readOnly);
    // The resolution list has eight entries.
    EXPECT_EQ(C("res").items.size(), 8u);
}

}  // namespace
}  // namespace velk
