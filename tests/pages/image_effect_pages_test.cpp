// The WATER, FLUID, LAKE, LENS, BUMP, DEFORM, WARP and ROT pages: their
// checks, enabling rules, spins, resolution rescaling and picture pickers.

#include "pages/effect_page_support.h"

namespace velk {
namespace {

using test::CheckCase;
using test::EffectPageFixture;
using test::LayoutCase;
using test::SpinCase;
using test::WriteFile;

// The quote marks are part of the refusal text, so the expected string carries them; it is shared
// by the WATER, FLUID, LAKE, LENS, BUMP and WARP pages for an empty box.
constexpr const char* kEmpty = "\"Error ! Field can't be null\"";
// WARP uses this refusal for its start and max boxes (start1, max2), where a word such as "x" is
// refused like an out-of-range number.
constexpr const char* kRange2000 = "Error ! The parameter range is -2000...2000";
// WARP uses this refusal for its add boxes (add1, add2), where an empty box is refused with the
// range rather than with kEmpty.
constexpr const char* kRange25 = "Error ! The parameter range is 0...25";
// Shown by the BUMP pickers when a chosen main or alternative picture differs in size from the
// other one.
constexpr const char* kBumpSizes =
    "Error ! The bump image and altenative bump image must be of the same size";

// Gets the shipped settings and applet folders from EffectPageFixture; each test opens the pages
// it needs.
class ImageEffectPagesTest : public EffectPageFixture {};

// When several boxes are wrong at once, only the first one in the page's own check order is
// reported and focused, so the order of the values in a case decides nothing; the order of the
// checks does.
TEST_F(ImageEffectPagesTest, ChecksInOrder) {
    // Worked examples: in "water rain before cross" both factors are empty but squareFactor is
    // named, so it is checked before crossFactor; LENS allows 240 because the shipped 640 x 480
    // halves to 240; DEFORM takes "abc" as 0, inside 0...500; disabled boxes are still checked
    // (rainSize under autodesign, xy with distort off), except ROT's zoom range and pauses in
    // modes that do not use them.
    const CheckCase cases[] = {
        // WATER
        {"water shipped", PageKind::Water, "WATER", {}, "", ""},
        {"water rain size while autodesign",
         PageKind::Water,
         "WATER",
         {{"rainSize", ""}, {"autodesign", "YES"}},
         kEmpty,
         "rainSize"},
        {"water rain before cross",
         PageKind::Water,
         "WATER",
         {{"crossFactor", ""}, {"squareFactor", ""}},
         kEmpty,
         "squareFactor"},
        {"water cross factor while off",
         PageKind::Water,
         "WATER",
         {{"crossFactor", ""}, {"cross", "NO"}},
         "Cross factor can't be null",
         "crossFactor"},
        {"water fixed drop y",
         PageKind::Water,
         "WATER",
         {{"fixDrops", "YES"}, {"fixX", "10"}, {"fixY", ""}},
         kEmpty,
         "fixY"},
        {"water fixed drops off", PageKind::Water, "WATER", {{"fixDrops", "NO"}}, "", ""},
        // FLUID
        {"fluid shipped", PageKind::Fluid, "FLUID", {}, "", ""},
        // Shipped with autodesign: the rain boxes count while it disables them.
        {"fluid square size",
         PageKind::Fluid,
         "FLUID",
         {{"autodesign", "NO"}, {"squareSize", ""}, {"autodesign", "YES"}},
         kEmpty,
         "squareSize"},
        {"fluid rain before width",
         PageKind::Fluid,
         "FLUID",
         {{"autodesign", "NO"}, {"width", ""}, {"rainFactor", ""}},
         kEmpty,
         "rainFactor"},
        {"fluid height", PageKind::Fluid, "FLUID", {{"height", ""}}, kEmpty, "height"},
        // LAKE
        {"lake shipped", PageKind::Lake, "LAKE", {}, "", ""},
        {"lake image",
         PageKind::Lake,
         "LAKE",
         {{"image", ""}, {"varSpeed", "999"}},
         kEmpty,
         "image"},
        {"lake var speed 0", PageKind::Lake, "LAKE", {{"varSpeed", "0"}}, "", ""},
        {"lake var speed 201",
         PageKind::Lake,
         "LAKE",
         {{"varSpeed", "201"}},
         "Error ! The wind variation speed range is 0...200",
         "varSpeed"},
        {"lake wave speed 0",
         PageKind::Lake,
         "LAKE",
         {{"waveSpeed", "0"}},
         "Error ! The wave speed range is 1...200",
         "waveSpeed"},
        {"lake perspective 101",
         PageKind::Lake,
         "LAKE",
         {{"perspective", "101"}},
         "Error ! The perspective range is 1...100",
         "perspective"},
        {"lake farwaving 10000", PageKind::Lake, "LAKE", {{"farWaving", "10000"}}, "", ""},
        {"lake farwaving 10001",
         PageKind::Lake,
         "LAKE",
         {{"farWaving", "10001"}},
         "Error ! The farwaving range is 1...10000",
         "farWaving"},
        {"lake farwaving empty",
         PageKind::Lake,
         "LAKE",
         {{"farWaving", ""}},
         "Error ! The farwaving range is 1...10000",
         "farWaving"},
        // LENS (shipped 640 x 480)
        {"lens shipped", PageKind::Lens, "LENS", {}, "", ""},
        {"lens image", PageKind::Lens, "LENS", {{"image", ""}, {"lensWidth", ""}}, kEmpty, "image"},
        {"lens width empty", PageKind::Lens, "LENS", {{"lensWidth", ""}}, kEmpty, "lensWidth"},
        {"lens width 240", PageKind::Lens, "LENS", {{"lensWidth", "240"}}, "", ""},
        {"lens width 241",
         PageKind::Lens,
         "LENS",
         {{"lensWidth", "241"}, {"zoom", "99"}},
         "Error ! Value can't be grater than 240",
         "lensWidth"},
        {"lens zoom 30", PageKind::Lens, "LENS", {{"zoom", "30"}}, "", ""},
        {"lens zoom 31",
         PageKind::Lens,
         "LENS",
         {{"zoom", "31"}},
         "Error ! The zoom factor range is 0...30",
         "zoom"},
        {"lens xy -40", PageKind::Lens, "LENS", {{"distort", "YES"}, {"xy", "-40"}}, "", ""},
        {"lens xy -41",
         PageKind::Lens,
         "LENS",
         {{"distort", "YES"}, {"xy", "-41"}},
         "Error ! The xy distortion range is -40...+40",
         "xy"},
        {"lens xy empty while off",
         PageKind::Lens,
         "LENS",
         {{"distort", "YES"}, {"xy", ""}, {"distort", "NO"}},
         "Error ! The xy distortion range is -40...+40",
         "xy"},
        // BUMP
        {"bump shipped", PageKind::Bump, "BUMP", {}, "", ""},
        {"bump image", PageKind::Bump, "BUMP", {{"image", ""}, {"angleX", ""}}, kEmpty, "image"},
        {"bump angle y", PageKind::Bump, "BUMP", {{"angleY", ""}}, kEmpty, "angleY"},
        {"bump light min 0",
         PageKind::Bump,
         "BUMP",
         {{"lightMin", "0"}},
         "Error ! The parameter range is 1...511",
         "lightMin"},
        {"bump light max 512",
         PageKind::Bump,
         "BUMP",
         {{"lightMax", "512"}},
         "Error ! The parameter range is 1...511",
         "lightMax"},
        {"bump light 511",
         PageKind::Bump,
         "BUMP",
         {{"lightMin", "511"}, {"lightMax", "511"}},
         "",
         ""},
        {"bump alternative empty",
         PageKind::Bump,
         "BUMP",
         {{"useAlternative", "YES"}},
         kEmpty,
         "altImage"},
        {"bump alternative named",
         PageKind::Bump,
         "BUMP",
         {{"useAlternative", "YES"}, {"altImage", "bump.jpg"}},
         "",
         ""},
        // DEFORM (shipped Width 640); no number counts as 0
        {"deform shipped", PageKind::Deform, "DEFORM", {}, "", ""},
        {"deform value word", PageKind::Deform, "DEFORM", {{"value", "abc"}}, "", ""},
        {"deform value 501",
         PageKind::Deform,
         "DEFORM",
         {{"value", "501"}},
         "Error ! The distortion value range is 0...500",
         "value"},
        {"deform factor empty",
         PageKind::Deform,
         "DEFORM",
         {{"factor", ""}},
         "Error ! The distortion factor range is 1...100",
         "factor"},
        {"deform speed 51",
         PageKind::Deform,
         "DEFORM",
         {{"speed", "51"}},
         "Error ! The distortion speed range is 1...50",
         "speed"},
        {"deform offset = width", PageKind::Deform, "DEFORM", {{"offset", "640"}}, "", ""},
        {"deform offset > width",
         PageKind::Deform,
         "DEFORM",
         {{"offset", "641"}},
         "Error ! The distortion offset range is 0 to image width",
         "offset"},
        {"deform x v1",
         PageKind::Deform,
         "DEFORM",
         {{"xv1", "20"}},
         "Error ! The X offset range is 1...19",
         "xv1"},
        {"deform x v2 empty",
         PageKind::Deform,
         "DEFORM",
         {{"xv2", ""}},
         "Error ! The X offset range is 1...19",
         "xv2"},
        {"deform y v2",
         PageKind::Deform,
         "DEFORM",
         {{"yv2", "0"}},
         "Error ! The Y offset range is 1...19",
         "yv2"},
        // WARP
        {"warp shipped", PageKind::Warp, "WARP", {}, "", ""},
        {"warp image", PageKind::Warp, "WARP", {{"image", ""}}, kEmpty, "image"},
        {"warp start -2000", PageKind::Warp, "WARP", {{"start1", "-2000"}}, "", ""},
        {"warp start -2001", PageKind::Warp, "WARP", {{"start1", "-2001"}}, kRange2000, "start1"},
        {"warp add 26", PageKind::Warp, "WARP", {{"add1", "26"}}, kRange25, "add1"},
        {"warp breath add empty", PageKind::Warp, "WARP", {{"add2", ""}}, kRange25, "add2"},
        {"warp breath max word", PageKind::Warp, "WARP", {{"max2", "x"}}, kRange2000, "max2"},
        {"warp width", PageKind::Warp, "WARP", {{"width", ""}}, kEmpty, "width"},
        // ROT (shipped mode "Automatic")
        {"rot shipped", PageKind::Rot, "ROT", {}, "", ""},
        {"rot image", PageKind::Rot, "ROT", {{"image", ""}}, kEmpty, "image"},
        {"rot zoom min 81",
         PageKind::Rot,
         "ROT",
         {{"zoomMin", "81"}},
         "Error ! The parameter range is 0...80",
         "zoomMin"},
        {"rot zoom min unused",
         PageKind::Rot,
         "ROT",
         {{"zoomMin", "81"}, {"mode", "Rotate only"}},
         "",
         ""},
        {"rot zoom speed 0",
         PageKind::Rot,
         "ROT",
         {{"zoomSpeed", "0"}},
         "Error ! The parameter range is 1...20",
         "zoomSpeed"},
        {"rot first pause 0", PageKind::Rot, "ROT", {{"pause1", "0"}}, "", ""},
        {"rot first pause 10001",
         PageKind::Rot,
         "ROT",
         {{"pause1", "10001"}},
         "Error ! The parameter range is 1...10000",
         "pause1"},
        {"rot second pause",
         PageKind::Rot,
         "ROT",
         {{"pause2", "10001"}},
         "Error ! The parameter range is 0...10000",
         "pause2"},
        {"rot pauses unused",
         PageKind::Rot,
         "ROT",
         {{"pause1", "99999"}, {"mode", "Zoom and distort"}},
         "",
         ""},
        {"rot distortion in every mode",
         PageKind::Rot,
         "ROT",
         {{"distValue", "0"}, {"mode", "Rotate only"}},
         "Error ! The parameter range is 1...255",
         "distValue"},
    };
    // Each case reopens its page, so values set by one case never reach the next.
    ExpectChecks(cases);
}

// The lens width limit is half of the smaller applet side: 200 x 150 gives min(200, 150) / 2 = 75,
// so 75 passes and 76 is refused with the limit written into the message.
TEST_F(ImageEffectPagesTest, LensWidthFitsHalfTheSmallerSide) {
    settings.WriteSetting("LENS", "Width", "200");
    settings.WriteSetting("LENS", "Height", "150");
    Open(PageKind::Lens, "LENS");
    Type("lensWidth", "75");
    EXPECT_EQ(Refusal(), "");
    Type("lensWidth", "76");
    EXPECT_EQ(Refusal(), "Error ! Value can't be grater than 75");
    EXPECT_EQ(Focus(), IdOf("lensWidth"));
}

// An emptied stored height loads as an empty box; being read-only does not exempt it from the
// empty check.
TEST_F(ImageEffectPagesTest, ReadOnlySizeStillCountsWhenEmpty) {
    settings.WriteSetting("WATER", "Height", "");
    Open(PageKind::Water, "WATER");
    EXPECT_TRUE(C("height").readOnly);
    Type("height", "200");  // the user cannot type into it
    EXPECT_EQ(Refusal(), kEmpty);
    EXPECT_EQ(Focus(), IdOf("height"));
}

// Autodesign disables only the rain, square and fish controls; density stays in use. Turning fixed
// drops off both disables their four boxes and resets each to "0", so the save writes zeros rather
// than the typed 12s.
TEST_F(ImageEffectPagesTest, WaterSwitches) {
    Open(PageKind::Water, "WATER");  // shipped: no autodesign, no fixed drops, cross on
    for (const char* name : {"rainSize", "rainFactor", "squareSize", "squareFactor", "fish"})
        EXPECT_TRUE(C(name).enabled) << name;
    Tick("autodesign", true);
    for (const char* name : {"rainSize", "rainFactor", "squareSize", "squareFactor", "fish"})
        EXPECT_FALSE(C(name).enabled) << name;
    EXPECT_TRUE(C("density").enabled);

    EXPECT_TRUE(C("crossFactor").enabled);
    Tick("cross", false);
    EXPECT_FALSE(C("crossFactor").enabled);

    EXPECT_FALSE(C("fixX").enabled);
    Tick("fixDrops", true);
    const char* fixed[] = {"fixX", "fixY", "fixSize", "fixFactor"};
    for (const char* name : fixed) {
        EXPECT_TRUE(C(name).enabled) << name;
        Type(name, "12");
    }
    Tick("fixDrops", false);
    for (const char* name : fixed) {
        EXPECT_FALSE(C(name).enabled) << name;
        EXPECT_EQ(C(name).text, "0") << name;
    }
    // SaveValues writes the page into the settings that Read then reads back from.
    page->SaveValues();
    for (const char* key : {"FixDropX", "FixDropY", "FixDropS", "FixDropF"})
        EXPECT_EQ(Read("WATER", key), "0") << key;
    // The fixed-drop switch is stored as "YES"/"NO" text, as are autodesign and cross.
    EXPECT_EQ(Read("WATER", "FixDropValue"), "NO");
    EXPECT_EQ(Read("WATER", "Autodisign"), "YES");
    EXPECT_EQ(Read("WATER", "Cross"), "NO");
}

// Loading applies the enabling rules to the stored switches, not only a tick does: stored fixed
// drops enable fixX and keep its 40, and FLUID's shipped autodesign disables its rain boxes and
// fish on open.
TEST_F(ImageEffectPagesTest, StoredFixedDropsLoadAsStored) {
    settings.WriteSetting("WATER", "FixDropValue", "YES");
    settings.WriteSetting("WATER", "FixDropX", "40");
    Open(PageKind::Water, "WATER");
    EXPECT_TRUE(C("fixX").enabled);
    EXPECT_EQ(C("fixX").text, "40");
    Open(PageKind::Fluid, "FLUID");  // shipped with autodesign
    EXPECT_FALSE(C("rainSize").enabled);
    EXPECT_FALSE(C("fish").enabled);
}

// LENS distort gates the diagonal list and the xy box; BUMP's alternative-image tick gates both
// the name box and its browse button.
TEST_F(ImageEffectPagesTest, LensAndBumpSwitches) {
    Open(PageKind::Lens, "LENS");
    EXPECT_FALSE(C("diagonal").enabled);
    EXPECT_FALSE(C("xy").enabled);
    Tick("distort", true);
    EXPECT_TRUE(C("diagonal").enabled);
    EXPECT_TRUE(C("xy").enabled);

    Open(PageKind::Bump, "BUMP");  // shipped without an alternative image
    EXPECT_FALSE(C("useAlternative").checked);
    EXPECT_FALSE(C("altImage").enabled);
    EXPECT_FALSE(C("altBrowse").enabled);
    Tick("useAlternative", true);
    EXPECT_TRUE(C("altImage").enabled);
    EXPECT_TRUE(C("altBrowse").enabled);
    Type("altImage", "bump.jpg");
    page->SaveValues();
    // The typed alternative name is stored as is and reloads with the tick set.
    EXPECT_EQ(Read("BUMP", "AltImageFile"), "bump.jpg");
    Open(PageKind::Bump, "BUMP");
    EXPECT_TRUE(C("useAlternative").checked);
    EXPECT_EQ(C("altImage").text, "bump.jpg");
    // Unticking clears the name, and the save then stores "NO" in place of a file name.
    Tick("useAlternative", false);
    EXPECT_EQ(C("altImage").text, "");
    page->SaveValues();
    EXPECT_EQ(Read("BUMP", "AltImageFile"), "NO");
}

// Each mode's letters follow the columns below in order, E for enabled and D for disabled; e.g.
// "Rotate only" is EDDDD, so only rotSpeed stays in use, while "Automatic" enables all five
// groups.
TEST_F(ImageEffectPagesTest, RotModeDecidesWhatIsInUse) {
    struct Case {
        const char* mode;
        const char* enabled;  // rotSpeed, zoom range, zoom speed, distortion, pauses
    } cases[] = {
        {"Zoom and rotate", "EEEDD"}, {"Rotate only", "EDDDD"},      {"Zoom only", "DEEDD"},
        {"Distort only", "EDDED"},    {"Zoom and distort", "EEEED"}, {"Automatic", "EEEEE"},
    };
    // A column can hold several controls that switch together, such as the three distortion boxes.
    const std::vector<std::vector<const char*>> columns = {
        {"rotSpeed"},         {"zoomMin", "zoomMax"},
        {"zoomSpeed"},        {"modiX", "modiY", "distValue"},
        {"pause1", "pause2"},
    };
    // One page serves every case; each Choose alone must set all the columns again.
    Open(PageKind::Rot, "ROT");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.mode);
        Choose("mode", c.mode);
        for (size_t i = 0; i < columns.size(); ++i) {
            for (const char* name : columns[i])
                EXPECT_EQ(C(name).enabled, c.enabled[i] == 'E') << name;
        }
    }
    // Loading applies the stored mode.
    settings.WriteSetting("ROT", "RotMode", "zoom only");
    Open(PageKind::Rot, "ROT");
    EXPECT_EQ(C("mode").SelectedText(), "Zoom only");
    EXPECT_FALSE(C("rotSpeed").enabled);
    EXPECT_FALSE(C("pause1").enabled);
}

// With the shipped tile tick set, the background image, its browse button and its colour are all
// disabled; unticking enables all three.
TEST_F(ImageEffectPagesTest, RotTileImageLocksTheBackground) {
    Open(PageKind::Rot, "ROT");  // shipped tiled
    for (const char* name : {"backImage", "backBrowse", "backColour"})
        EXPECT_FALSE(C(name).enabled) << name;
    Tick("tile", false);
    for (const char* name : {"backImage", "backBrowse", "backColour"})
        EXPECT_TRUE(C(name).enabled) << name;
}

// Rows read as spin, box, starting text, direction and expected text; a step that would leave the
// range leaves the box as it was, e.g. farWaving steps by 50, so 9950 up gives 10000 but 9990 up
// stays 9990, and waveSpeed 6 down gives 1 while 5 down stays 5.
TEST_F(ImageEffectPagesTest, LakeSpinsStayInTheirRanges) {
    const SpinCase cases[] = {
        {"farWavingSpin", "farWaving", "9990", true, "9990"},
        {"farWavingSpin", "farWaving", "9950", true, "10000"},
        {"farWavingSpin", "farWaving", "60", false, "10"},
        {"farWavingSpin", "farWaving", "30", false, "30"},
        {"varSpeedSpin", "varSpeed", "5", false, "0"},
        {"varSpeedSpin", "varSpeed", "198", true, "198"},
        {"waveSpeedSpin", "waveSpeed", "5", false, "5"},
        {"waveSpeedSpin", "waveSpeed", "6", false, "1"},
        {"perspectiveSpin", "perspective", "95", true, "100"},
        {"perspectiveSpin", "perspective", "96", true, "96"},
    };
    // The spins run on the shipped LAKE page, each case starting from its own typed text.
    Open(PageKind::Lake, "LAKE");
    ExpectSpins(cases);
}

// A new resolution rescales the size as size / old res x new res with integer division: BUMP 641 x
// 401 at 2 goes to 320 x 200 at 1, and DEFORM 100 x 40 at 1 goes through 300 x 120 at 3 to 200 x
// 80 at 2.
TEST_F(ImageEffectPagesTest, ResolutionRescalesTheSize) {
    struct Case {
        PageKind kind;
        const char* key;
        // The stored string is split at its two commas into the three settings written before the
        // page opens.
        const char* stored;  // Res, Width, Height
        std::vector<const char*> choices;
        const char* size;
    } cases[] = {
        {PageKind::Water, "WATER", "1,320,200", {"2"}, "640x400"},
        {PageKind::Bump, "BUMP", "2,641,401", {"1"}, "320x200"},
        {PageKind::Deform, "DEFORM", "1,100,40", {"3", "2"}, "200x80"},
        {PageKind::Fluid, "FLUID", "2,320,200", {"4"}, "640x400"},
        // The lake's height holds the picture twice: it stays even.
        {PageKind::Lake, "LAKE", "1,320,240", {"3"}, "960x720"},
        {PageKind::Lake, "LAKE", "3,300,333", {"2"}, "200x220"},
        // These lists are no "Resolution": the size stays as typed.
        {PageKind::Warp, "WARP", "1,256,256", {"2"}, "256x256"},
        {PageKind::Rot, "ROT", "1,320,200", {"2"}, "320x200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.stored);
        std::string stored = c.stored;
        // a and b are the first and second comma, so the width is the text between them, of length
        // b - a - 1.
        const size_t a = stored.find(',');
        const size_t b = stored.find(',', a + 1);
        settings.WriteSetting(c.key, "Res", stored.substr(0, a));
        settings.WriteSetting(c.key, "Width", stored.substr(a + 1, b - a - 1));
        settings.WriteSetting(c.key, "Height", stored.substr(b + 1));
        Open(c.kind, c.key);
        // Several choices apply one after another, each rescaling from the previous one.
        for (const char* choice : c.choices)
            Choose("res", choice);
        // LAKE's second case: 300 / 3 x 2 = 200 wide, and 333 / (3 x 2) = 55 picture rows, times 2
        // x 2, gives 220, not 222.
        EXPECT_EQ(Size(), c.size);
    }
}

// Pages open without loading values, so only what the page builds is seen; buttons and lists
// report a limit of 0.
TEST_F(ImageEffectPagesTest, LayoutFacts) {
    const LayoutCase cases[] = {
        {PageKind::Water, "WATER", "crossFactor", "Factor", "Timer between one cross and another",
         5},
        {PageKind::Water, "WATER", "fixSize", "Size", "Size of fixed drops", 4},
        {PageKind::Water, "WATER", "image", "Image", "Image to manipulate", 260},
        {PageKind::Water, "WATER", "browse", "Browse...", "Search for image file", 0},
        {PageKind::Fluid, "FLUID", "volcano", "Volcano", "Transform the water in lavic magma", 0},
        {PageKind::Fluid, "FLUID", "rainFactor", "Factor", "Drops frequency", 3},
        {PageKind::Lake, "LAKE", "intensity", "Intensity",
         "Metereologic situation (0=no waving...20=uragan)", 0},
        {PageKind::Lake, "LAKE", "farWaving", "Farwaving",
         "Intensity of waving at horizon (1..10000)", 5},
        {PageKind::Lake, "LAKE", "browse", "Browse...", "Browse for file/path", 0},
        {PageKind::Lens, "LENS", "zoom", "Zoom factor", "Ability of zooming of the lens (0 .. 35)",
         2},
        {PageKind::Lens, "LENS", "xy", "XY", "Nightmare distortion (-40 .. 40)", 3},
        {PageKind::Bump, "BUMP", "altImage", "Image file", "File path bump-image", 260},
        {PageKind::Bump, "BUMP", "angleX", "X",
         "The mov. of the lightsource in the horizontal dir. (suggested: 0..10)", 2},
        {PageKind::Bump, "BUMP", "lightPower", "Power", "Light power (1..100)", 3},
        {PageKind::Deform, "DEFORM", "offset", "Offset", "Value near image width", 4},
        {PageKind::Deform, "DEFORM", "speed", "Speed", "Speed of waves (1..50)", 2},
        {PageKind::Warp, "WARP", "start2", "Start", "Breath parameter (-2000...2000)", 5},
        {PageKind::Warp, "WARP", "width", "Width", "Applet's x size ", 4},
        {PageKind::Rot, "ROT", "res", "Resol.", "Applet resolution", 0},
        {PageKind::Rot, "ROT", "pause2", "Second",
         "Pause between \"Zoom and rotate\" and \"Zoom and distortion\"", 5},
        {PageKind::Rot, "ROT", "backBrowse", "Browse...", "Browse for background image", 0},
    };
    ExpectLayout(cases);
    Open(PageKind::Lens, "LENS", false);
    // C throws std::logic_error for a name the page does not have, which is how missing controls
    // are shown.
    EXPECT_THROW(C("textscroll"), std::logic_error);  // LENS has no scroll text
    EXPECT_THROW(C("res"), std::logic_error);
    // The LENS size boxes are read-only, while FLUID's can be typed into.
    EXPECT_TRUE(C("width").readOnly);
    Open(PageKind::Fluid, "FLUID", false);
    EXPECT_FALSE(C("width").readOnly);
    Open(PageKind::Water, "WATER", false);
    EXPECT_EQ(C("fish").items, (std::vector<std::string>{"0", "1", "2"}));
    Open(PageKind::Rot, "ROT", false);
    // Six items, one for each mode in RotModeDecidesWhatIsInUse.
    EXPECT_EQ(C("mode").items.size(), 6u);
}

// A stored text that matches no list item selects a fallback item, and saving writes that item
// back: LAKE Wind "21" becomes "10".
TEST_F(ImageEffectPagesTest, ListsFallBackWhenTheStoredTextIsNoItem) {
    settings.WriteSetting("LAKE", "Wind", "21");
    settings.WriteSetting("LAKE", "WindVMin", "");
    settings.WriteSetting("LENS", "DiagDist", "4");
    settings.WriteSetting("BUMP", "LightSize", "2");
    Open(PageKind::Lake, "LAKE");
    EXPECT_EQ(C("intensity").SelectedText(), "10");
    // An empty stored value counts as no item too and also falls back.
    EXPECT_EQ(C("varMin").SelectedText(), "5");
    page->SaveValues();
    EXPECT_EQ(Read("LAKE", "Wind"), "10");
    Open(PageKind::Lens, "LENS");
    EXPECT_EQ(C("diagonal").SelectedText(), "10");
    Open(PageKind::Bump, "BUMP");
    EXPECT_EQ(C("lightSize").SelectedText(), "9");
}

// Builds pictures with the fixture's byte makers and answers the next file dialog through Pick.
class ImagePickerTest : public EffectPageFixture {};

// A picked picture sets the size to its size times the resolution, with LAKE's height doubled: 100
// x 60 at 2 gives 200 x (60 x 2 x 2) = 240; LENS has no resolution and takes 90 x 70 as is.
TEST_F(ImagePickerTest, SizeFieldsFollowThePictureAndTheResolution) {
    struct Case {
        PageKind kind;
        const char* key;
        const char* resolution;  // "" for a page without one
        int w;
        int h;
        const char* size;
    } cases[] = {
        {PageKind::Lake, "LAKE", "2", 100, 60, "200x240"},
        {PageKind::Deform, "DEFORM", "3", 100, 40, "300x120"},
        {PageKind::Water, "WATER", "1", 100, 40, "100x40"},
        {PageKind::Bump, "BUMP", "4", 30, 20, "120x80"},
        {PageKind::Lens, "LENS", "", 90, 70, "90x70"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Open(c.kind, c.key);
        if (*c.resolution)
            Choose("res", c.resolution);
        // The picture is made outside the applet folder, so the pick also copies it there and the
        // box keeps only the file name.
        Pick("browse", Picture("photo.gif", c.w, c.h));
        EXPECT_EQ(Shown(), "");
        EXPECT_EQ(Size(), c.size);
        EXPECT_EQ(C("image").text, "photo.gif");
        EXPECT_TRUE(InAppletFolder(c.key, "photo.gif"));
        // The filter text is read from the last file dialog the page opened.
        ASSERT_FALSE(desktop.fileDialogs.empty());
        EXPECT_EQ(desktop.fileDialogs.back().filters.at(0).description,
                  "Image file (*.jpg; *.gif)");
        // A later resolution change scales from the picture's size.
        if (*c.resolution) {
            // Back at resolution 1 the width equals the picture width again, e.g. DEFORM's 300
            // returns to 100.
            Choose("res", "1");
            EXPECT_EQ(std::to_string(c.w), C("width").text);
        }
    }
}

// WARP and ROT keep the user's applet size when a picture is picked, so only its dimensions are
// checked.
TEST_F(ImagePickerTest, WarpAndRotTakePowersOfTwoOnly) {
    for (auto [kind, key] : {std::pair{PageKind::Warp, "WARP"}, std::pair{PageKind::Rot, "ROT"}}) {
        SCOPED_TRACE(key);
        Open(kind, key);
        const std::string before = Size();
        Pick("browse", Picture("wide.gif", 128, 64));
        EXPECT_EQ(Shown(), "");
        EXPECT_EQ(C("image").text, "wide.gif");
        EXPECT_EQ(Size(), before);  // the applet size is the user's

        // 100 is not a power of two, so the pick is refused with an exclamation, the old name
        // stays and nothing is copied.
        Pick("browse", Picture("odd.jpg", 100, 64));
        EXPECT_EQ(Shown(),
                  "Error ! The image size must be powers of 2, es: "
                  "64*64,128*64,256*128,16*16...");
        EXPECT_EQ(desktop.messages.back().icon, MessageIcon::Exclamation);
        EXPECT_EQ(C("image").text, "wide.gif");
        EXPECT_FALSE(InAppletFolder(key, "odd.jpg"));

        // 1 counts as 2 to the power 0, so a 1 x 1024 picture passes even though it is far from
        // square.
        Pick("browse", Picture("one.jpg", 1, 1024));
        EXPECT_EQ(Shown(), "");
    }
}

// The background must measure the applet size divided by the resolution: 300 x 200 at 2 needs 150
// x 100, so a 300 x 200 picture is refused and the box stays empty.
TEST_F(ImagePickerTest, RotBackgroundIsTheAppletSizeDividedByTheResolution) {
    Open(PageKind::Rot, "ROT");
    Tick("tile", false);
    Type("width", "300");
    Type("height", "200");
    Choose("res", "2");
    Pick("backBrowse", Picture("big.jpg", 300, 200));
    EXPECT_EQ(Shown(),
              "Error ! The background image width and height must equal the applet size divided "
              "by resolution");
    EXPECT_EQ(C("backImage").text, "");
    Pick("backBrowse", Picture("half.jpg", 150, 100));
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(C("backImage").text, "half.jpg");
    // A quotient of 0 lets any picture through.
    Type("width", "1");
    Pick("backBrowse", Picture("any.jpg", 77, 55));
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(C("backImage").text, "any.jpg");
}

TEST_F(ImagePickerTest, BumpPicturesMustMatchEachOther) {
    // The picture is placed in the applet folder under the shipped main image name, so its size
    // can be read for the comparison.
    AppletPicture("BUMP", "sample.jpg", 640, 400);  // the shipped main image
    Open(PageKind::Bump, "BUMP");
    Tick("useAlternative", true);
    Pick("altBrowse", Picture("small.jpg", 100, 100));
    EXPECT_EQ(Shown(), kBumpSizes);
    EXPECT_EQ(C("altImage").text, "");
    Pick("altBrowse", Picture("relief.jpg", 640, 400));
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(C("altImage").text, "relief.jpg");
    // Picking the alternative image leaves the applet size as the main image set it.
    EXPECT_EQ(Size(), "640x400");  // the alternative image sets no size

    // With the alternative on, the main image must match it too; a refused main pick keeps both
    // the old name and the old size.
    Pick("browse", Picture("other.jpg", 160, 100));
    EXPECT_EQ(Shown(), kBumpSizes);
    EXPECT_EQ(C("image").text, "sample.jpg");
    EXPECT_EQ(Size(), "640x400");

    // Without an alternative image any main image goes.
    Tick("useAlternative", false);
    // The second pick reuses the name with the same size, and now goes through and sets the size
    // from it.
    Pick("browse", Picture("other.jpg", 160, 100));
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(C("image").text, "other.jpg");
    EXPECT_EQ(Size(), "160x100");
}

// The shipped main image name has no file in this folder, so reading its size fails; that single
// reader message stops the pick before any size comparison.
TEST_F(ImagePickerTest, AlternativeAgainstAMissingMainImageStopsWithTheReadersMessage) {
    Open(PageKind::Bump, "BUMP");  // sample.jpg is not in this applet folder
    Tick("useAlternative", true);
    Pick("altBrowse", Picture("relief.jpg", 320, 200));
    ASSERT_EQ(desktop.messages.size(), 1u);
    EXPECT_EQ(Shown(), "Error reading image file size");
    EXPECT_EQ(C("altImage").text, "");
}

// Removing the applet folder makes the copy fail with a stop icon; BUMP, LAKE and LENS still show
// the new name, the others keep the name they had.
TEST_F(ImagePickerTest, FailedCopyKeepsTheNameOnlyForTheMainBumpLakeAndLensImage) {
    struct Case {
        PageKind kind;
        const char* key;
        bool nameKept;
    } cases[] = {
        {PageKind::Bump, "BUMP", true},      {PageKind::Lake, "LAKE", true},
        {PageKind::Lens, "LENS", true},      {PageKind::Water, "WATER", false},
        {PageKind::Deform, "DEFORM", false}, {PageKind::Warp, "WARP", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Open(c.kind, c.key);
        const std::string before = C("image").text;
        // Read the old name before the folder goes, to compare against after the failed pick.
        std::filesystem::remove_all(AppletFolder(installDir, c.key));
        Pick("browse", Picture("pic.gif", 64, 32));
        EXPECT_EQ(Shown(), "Error ! Problem when copying file in applet directory");
        EXPECT_EQ(desktop.messages.back().icon, MessageIcon::Stop);
        EXPECT_EQ(C("image").text, c.nameKept ? "pic.gif" : before);
    }
}

// A picture already in the applet folder is taken as is and sets the size; a cancelled dialog or a
// file that is not an image leaves name and size untouched.
TEST_F(ImagePickerTest, PictureAlreadyInTheAppletFolderAndCancelledDialogs) {
    AppletPicture("DEFORM", "here.jpg", 64, 48);
    Open(PageKind::Deform, "DEFORM");
    Pick("browse", AppletFolder(installDir, "DEFORM") + "/here.jpg");
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(C("image").text, "here.jpg");
    EXPECT_EQ(Size(), "64x48");

    desktop.messages.clear();
    // No path was queued in openFiles, so the dialog answers nothing and no message appears.
    Click("browse");  // cancelled
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_EQ(C("image").text, "here.jpg");

    // A .jpg name holding plain text fails the format check, not the copy.
    WriteFile(dir / "notes.jpg", "plain text");
    Pick("browse", (dir / "notes.jpg").string());
    EXPECT_EQ(Shown(), "Error ! Wrong image file format");
    EXPECT_EQ(C("image").text, "here.jpg");
    EXPECT_EQ(Size(), "64x48");
}

}  // namespace
}  // namespace velk
