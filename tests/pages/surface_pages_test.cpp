// The FLAG, FLAGLOAD, TMAPCUBE, TUNNEL, TUNNEL3D, VOXEL, WORMHOLE and
// FLOZOIDS pages: their checks, the flag size rule, enabling rules, the
// cube's face list and the picture pickers.

#include <algorithm>

#include "pages/effect_page_support.h"

namespace velk {
namespace {

using test::CheckCase;
using test::EffectPageFixture;
using test::LayoutCase;
using test::WriteFile;

// Every empty required field shows this message. The cases below expect it for FLAGLOAD's speed of
// "0" too.
constexpr const char* kEmpty = "\"Error ! Field can't be null\"";
// Shown when a background picture is not the applet size divided by the resolution, as the last
// test traces.
constexpr const char* kBackgroundSize =
    "Error ! The background image width and height must equal the applet size divided by "
    "resolution";

class SurfacePagesTest : public EffectPageFixture {};

TEST_F(SurfacePagesTest, ChecksInOrder) {
    // Each case gives a page kind, its settings key, values, the expected message ("" passes) and
    // the expected focus. Where two fields are emptied, the focus shows the checking order: image
    // before speed on FLAGLOAD, image before coneX and startY before width on TUNNEL, sizeInc
    // before rotX on TUNNEL3D, and toCenter before speed on FLOZOIDS.
    const CheckCase cases[] = {
        // FLAG, FLAGLOAD
        {"flag shipped", PageKind::Flag, "FLAG", {}, "", ""},
        {"flag speed", PageKind::Flag, "FLAG", {{"speed", ""}}, kEmpty, "speed"},
        {"flagload shipped", PageKind::Flagload, "FLAGLOAD", {}, "", ""},
        {"flagload image",
         PageKind::Flagload,
         "FLAGLOAD",
         {{"image", ""}, {"speed", ""}},
         kEmpty,
         "image"},
        {"flagload speed 0", PageKind::Flagload, "FLAGLOAD", {{"speed", "0"}}, kEmpty, "speed"},
        {"flagload speed empty", PageKind::Flagload, "FLAGLOAD", {{"speed", ""}}, kEmpty, "speed"},
        {"flagload speed 1", PageKind::Flagload, "FLAGLOAD", {{"speed", "1"}}, "", ""},
        // TMAPCUBE (the light boxes count while "Lightsource" is off)
        {"cube shipped", PageKind::Tmapcube, "TMAPCUBE", {}, "", ""},
        {"cube intensity 0",
         PageKind::Tmapcube,
         "TMAPCUBE",
         {{"intensity", "0"}, {"lightSource", "NO"}},
         "Error ! Intensity range is 1...100",
         "intensity"},
        {"cube light min",
         PageKind::Tmapcube,
         "TMAPCUBE",
         {{"lightMin", "512"}, {"lightMax", "0"}},
         "Error ! The light \"Min\" range is 1...511",
         "lightMin"},
        {"cube light max",
         PageKind::Tmapcube,
         "TMAPCUBE",
         {{"lightMax", ""}},
         "Error ! The light \"Max\" range is 1...511",
         "lightMax"},
        {"cube rotation z", PageKind::Tmapcube, "TMAPCUBE", {{"rotZ", ""}}, kEmpty, "rotZ"},
        {"cube rotation any text", PageKind::Tmapcube, "TMAPCUBE", {{"rotX", "-1.5"}}, "", ""},
        {"cube width", PageKind::Tmapcube, "TMAPCUBE", {{"width", ""}}, kEmpty, "width"},
        // TUNNEL
        {"tunnel shipped", PageKind::Tunnel, "TUNNEL", {}, "", ""},
        {"tunnel image",
         PageKind::Tunnel,
         "TUNNEL",
         {{"image", ""}, {"coneX", ""}},
         kEmpty,
         "image"},
        {"tunnel cone z", PageKind::Tunnel, "TUNNEL", {{"coneZ", ""}}, kEmpty, "coneZ"},
        {"tunnel start y",
         PageKind::Tunnel,
         "TUNNEL",
         {{"startY", ""}, {"width", ""}},
         kEmpty,
         "startY"},
        {"tunnel applet height", PageKind::Tunnel, "TUNNEL", {{"height", ""}}, kEmpty, "height"},
        // TUNNEL3D (the bend boxes count while "Bends" is off)
        {"tunnel3d shipped", PageKind::Tunnel3d, "TUNNEL3D", {}, "", ""},
        {"tunnel3d advancing",
         PageKind::Tunnel3d,
         "TUNNEL3D",
         {{"advancing", ""}},
         kEmpty,
         "advancing"},
        {"tunnel3d light min 0",
         PageKind::Tunnel3d,
         "TUNNEL3D",
         {{"lightMin", "0"}},
         "Error ! The parameter range is 1...127",
         "lightMin"},
        {"tunnel3d light max 128",
         PageKind::Tunnel3d,
         "TUNNEL3D",
         {{"lightMax", "128"}},
         "Error ! The parameter range is 1...127",
         "lightMax"},
        {"tunnel3d decrement",
         PageKind::Tunnel3d,
         "TUNNEL3D",
         {{"lightDec", ""}},
         kEmpty,
         "lightDec"},
        {"tunnel3d bends off",
         PageKind::Tunnel3d,
         "TUNNEL3D",
         {{"bendCount", ""}, {"useBends", "NO"}},
         "Num. bends con't be null",
         "bendCount"},
        {"tunnel3d size min",
         PageKind::Tunnel3d,
         "TUNNEL3D",
         {{"sizeMin", ""}},
         "Min size can't be null",
         "sizeMin"},
        {"tunnel3d size max",
         PageKind::Tunnel3d,
         "TUNNEL3D",
         {{"sizeMax", ""}},
         "Max size can't be null",
         "sizeMax"},
        {"tunnel3d offset",
         PageKind::Tunnel3d,
         "TUNNEL3D",
         {{"offset", ""}},
         "Bends offset can't be null",
         "offset"},
        {"tunnel3d offset incr",
         PageKind::Tunnel3d,
         "TUNNEL3D",
         {{"offsetInc", ""}},
         "Bends offset incr. can't be null",
         "offsetInc"},
        {"tunnel3d size inc",
         PageKind::Tunnel3d,
         "TUNNEL3D",
         {{"sizeInc", ""}, {"rotX", ""}},
         "Bends size incr. can't be null",
         "sizeInc"},
        {"tunnel3d observer y", PageKind::Tunnel3d, "TUNNEL3D", {{"rotY", ""}}, kEmpty, "rotY"},
        // VOXEL
        {"voxel shipped", PageKind::Voxel, "VOXEL", {}, "", ""},
        {"voxel shadow", PageKind::Voxel, "VOXEL", {{"shadow", ""}}, kEmpty, "shadow"},
        {"voxel roughness 49",
         PageKind::Voxel,
         "VOXEL",
         {{"roughness", "49"}},
         "Error ! The parameter range is 50...200",
         "roughness"},
        {"voxel roughness 50", PageKind::Voxel, "VOXEL", {{"roughness", "50"}}, "", ""},
        {"voxel roughness 201",
         PageKind::Voxel,
         "VOXEL",
         {{"roughness", "201"}},
         "Error ! The parameter range is 50...200",
         "roughness"},
        {"voxel horizon 500", PageKind::Voxel, "VOXEL", {{"horizon", "500"}}, "", ""},
        {"voxel horizon 501",
         PageKind::Voxel,
         "VOXEL",
         {{"horizon", "501"}},
         "Error ! The parameter range is 0...500",
         "horizon"},
        {"voxel horizon empty",
         PageKind::Voxel,
         "VOXEL",
         {{"horizon", ""}},
         "Error ! The parameter range is 0...500",
         "horizon"},
        // WORMHOLE
        {"wormhole shipped", PageKind::Wormhole, "WORMHOLE", {}, "", ""},
        {"wormhole dot 0",
         PageKind::Wormhole,
         "WORMHOLE",
         {{"dot", "0"}},
         "Error ! The parameter range is 1...23",
         "dot"},
        {"wormhole dot 23", PageKind::Wormhole, "WORMHOLE", {{"dot", "23"}}, "", ""},
        {"wormhole dot 24",
         PageKind::Wormhole,
         "WORMHOLE",
         {{"dot", "24"}},
         "Error ! The parameter range is 1...23",
         "dot"},
        {"wormhole width", PageKind::Wormhole, "WORMHOLE", {{"width", ""}}, kEmpty, "width"},
        // FLOZOIDS
        {"flozoids shipped", PageKind::Flozoids, "FLOZOIDS", {}, "", ""},
        {"flozoids number", PageKind::Flozoids, "FLOZOIDS", {{"number", ""}}, kEmpty, "number"},
        {"flozoids order",
         PageKind::Flozoids,
         "FLOZOIDS",
         {{"speed", ""}, {"toCenter", ""}},
         kEmpty,
         "toCenter"},
        {"flozoids bouncing",
         PageKind::Flozoids,
         "FLOZOIDS",
         {{"bouncing", ""}},
         kEmpty,
         "bouncing"},
    };
    // Ranges include both ends: roughness 50, horizon 500 and dot 23 pass, while 49, 201, 501, 0
    // and 24 are refused. An empty horizon gets the range message, not the empty-field one.
    // lightMin 512 is reported before the zeroed lightMax, and rotX accepts "-1.5".
    ExpectChecks(cases);
}

// Each expected size is the resolution times (151 + 2 × wind) by the resolution times (101 + 2 ×
// wind). Res 2 with wind 8 gives 2 × 167 = 334 by 2 × 117 = 234, and res 8 with wind 20 gives 8 ×
// 191 = 1528 by 8 × 141 = 1128.
TEST_F(SurfacePagesTest, FlagSizeFollowsResolutionAndWind) {
    struct Case {
        const char* res;
        const char* wind;
        const char* size;
    } cases[] = {
        {"2", "8", "334x234"},
        {"1", "0", "151x101"},
        {"1", "20", "191x141"},
        {"8", "20", "1528x1128"},
    };
    // FLAG and FLAGLOAD share the rule, so the same cases run on both pages.
    for (auto [kind, key] :
         {std::pair{PageKind::Flag, "FLAG"}, std::pair{PageKind::Flagload, "FLAGLOAD"}}) {
        Open(kind, key);
        // 3 × 167 = 501 by 3 × 117 = 351, and the width box cannot be edited.
        EXPECT_EQ(Size(), "501x351");  // shipped: resolution 3, wind 8
        EXPECT_TRUE(C("width").readOnly);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(key) + " " + c.res + " " + c.wind);
            // The resolution is chosen before the wind, and each case starts from the previous
            // case's choices.
            Choose("res", c.res);
            Choose("wind", c.wind);
            EXPECT_EQ(Size(), c.size);
        }
        // The loop ends at wind 20, so resolution 3 alone gives 3 × 191 = 573 by 3 × 141 = 423.
        Choose("res", "3");  // the resolution alone changes it too
        EXPECT_EQ(Size(), "573x423");
    }
}

// The stored Width 999 is ignored on load: resolution 2 with the fallback wind 8 yields 334x234.
// Saving writes the wind but neither Width nor Height, so 999 survives and FLAGLOAD gets no Width.
TEST_F(SurfacePagesTest, FlagSizeIsNeitherLoadedNorSaved) {
    settings.WriteSetting("FLAG", "Width", "999");
    settings.WriteSetting("FLAG", "FlagRes", "2");
    settings.WriteSetting("FLAG", "Wind", "");  // the fallback wind 8
    Open(PageKind::Flag, "FLAG");
    EXPECT_EQ(Size(), "334x234");
    page->SaveValues();
    EXPECT_EQ(Read("FLAG", "Width"), "999");
    EXPECT_EQ(Read("FLAG", "Height"), "");
    EXPECT_EQ(Read("FLAG", "Wind"), "8");
    EXPECT_EQ(Read("FLAGLOAD", "Width"), "");
}

// The nation list holds 34 sorted items. The stored "peru" selects "Peru'" and is saved with the
// list's spelling, and an unknown nation falls back to "Italy".
TEST_F(SurfacePagesTest, FlagListsAndStoredWords) {
    settings.WriteSetting("FLAG", "FlagNation", "peru");
    settings.WriteSetting("FLAG", "FlagPattern", "Triple dots");
    Open(PageKind::Flag, "FLAG");
    const Control& nation = C("nation");
    ASSERT_EQ(nation.items.size(), 34u);
    EXPECT_TRUE(std::is_sorted(nation.items.begin(), nation.items.end()));
    EXPECT_EQ(nation.SelectedText(), "Peru'");
    EXPECT_EQ(C("pattern").SelectedText(), "Triple dots");
    page->SaveValues();
    EXPECT_EQ(Read("FLAG", "FlagNation"), "Peru'");

    settings.WriteSetting("FLAG", "FlagNation", "Atlantis");
    Open(PageKind::Flag, "FLAG");
    EXPECT_EQ(C("nation").SelectedText(), "Italy");
}

// When a stored value matches no item and the list has no fallback, nothing is selected (-1) and
// saving writes an empty value over the stored one.
TEST_F(SurfacePagesTest, ListsWithoutAMatchingFallbackStayUnselected) {
    settings.WriteSetting("TUNNEL", "Movement", "5");
    settings.WriteSetting("VOXEL", "NumPal", "1");
    Open(PageKind::Tunnel, "TUNNEL");
    EXPECT_EQ(C("movement").selected, -1);
    page->SaveValues();
    EXPECT_EQ(Read("TUNNEL", "Movement"), "");
    Open(PageKind::Voxel, "VOXEL");
    EXPECT_EQ(C("palette").selected, -1);
    page->SaveValues();
    EXPECT_EQ(Read("VOXEL", "NumPal"), "");

    // A stored word loads the first item that begins with it.
    settings.WriteSetting("VOXEL", "NumPal", "red");
    Open(PageKind::Voxel, "VOXEL");
    EXPECT_EQ(C("palette").SelectedText(), "red -> blue");
}

TEST_F(SurfacePagesTest, ListsKeepTheirRepeatedItems) {
    // Opening with false shows the layout without loading values. The resolution list keeps its
    // doubled "6", and each speed list keeps 22 items, the eleventh being "9".
    Open(PageKind::Voxel, "VOXEL", false);
    EXPECT_EQ(C("res").items,
              (std::vector<std::string>{"1", "2", "3", "4", "5", "6", "6", "7", "8"}));
    EXPECT_EQ(C("palette").items.size(), 27u);
    Open(PageKind::Wormhole, "WORMHOLE", false);
    EXPECT_EQ(C("xSpeed").items.size(), 22u);
    EXPECT_EQ(C("xSpeed").items[10], "9");
    EXPECT_EQ(C("ySpeed").items, C("xSpeed").items);
}

TEST_F(SurfacePagesTest, Switches) {
    Open(PageKind::Tmapcube, "TMAPCUBE");  // shipped with the light source on
    for (const char* name : {"intensity", "lightMin", "lightMax"})
        EXPECT_TRUE(C(name).enabled) << name;
    // Unticking the light source disables intensity and both light bounds, which the checks above
    // still validate.
    Tick("lightSource", false);
    for (const char* name : {"intensity", "lightMin", "lightMax"})
        EXPECT_FALSE(C(name).enabled) << name;

    const char* bends[] = {"bendCount", "sizeMin", "sizeMax", "offset", "offsetInc", "sizeInc"};
    Open(PageKind::Tunnel3d, "TUNNEL3D", false);  // the layout before loading
    for (const char* name : bends)
        EXPECT_FALSE(C(name).enabled) << name;
    // Loading the shipped settings into the opened layout ticks the bends, which turns all six
    // bend fields on.
    page->LoadValues(false);  // shipped with bends
    for (const char* name : bends)
        EXPECT_TRUE(C(name).enabled) << name;
    Tick("useBends", false);
    for (const char* name : bends) {
        EXPECT_FALSE(C(name).enabled) << name;
        EXPECT_FALSE(C(name).text.empty()) << name;  // kept, and still saved
    }

    Open(PageKind::Flozoids, "FLOZOIDS");  // shipped without a background image
    EXPECT_FALSE(C("backImagePath").enabled);
    EXPECT_FALSE(C("backBrowse").enabled);
    Tick("backImage", true);
    EXPECT_TRUE(C("backImagePath").enabled);
    EXPECT_TRUE(C("backBrowse").enabled);
    Type("backImagePath", "sky.jpg");
    page->SaveValues();
    EXPECT_EQ(Read("FLOZOIDS", "BackImage"), "sky.jpg");
    // Unticking the background clears the path, and the page then saves "NO" in place of a file
    // name.
    Tick("backImage", false);
    EXPECT_EQ(C("backImagePath").text, "");
    page->SaveValues();
    EXPECT_EQ(Read("FLOZOIDS", "BackImage"), "NO");
}

// Each colour is stored as three keys, red, green and blue, numbered by colour. The last colour
// picked as 1,2,3 lands in FlozR2, FlozG2 and FlozB2, while the shipped yellow first colour keeps
// FlozG1 at 255.
TEST_F(SurfacePagesTest, FlozoidsColoursAreThreeKeysEach) {
    Open(PageKind::Flozoids, "FLOZOIDS");
    EXPECT_EQ(C("firstColour").colour, (Rgb{255, 255, 0}));
    desktop.colours.push_back(Rgb{1, 2, 3});
    Click("lastColour");
    page->SaveValues();
    EXPECT_EQ(Read("FLOZOIDS", "FlozR2") + "," + Read("FLOZOIDS", "FlozG2") + "," +
                  Read("FLOZOIDS", "FlozB2"),
              "1,2,3");
    EXPECT_EQ(Read("FLOZOIDS", "FlozG1"), "255");
}

TEST_F(SurfacePagesTest, LayoutFacts) {
    // Each case names a page, its key, a control, two expected texts and a number, all checked by
    // ExpectLayout. The texts must match exactly, including spelling and a trailing space.
    const LayoutCase cases[] = {
        {PageKind::Flag, "FLAG", "speed", "Speed", "Speed of effect (1..8)", 3},
        {PageKind::Flag, "FLAG", "curve", "Curve", "Pertubation intensity", 0},
        {PageKind::Flagload, "FLAGLOAD", "image", "Image (size 50*33)", "Image to manipulate", 260},
        {PageKind::Flagload, "FLAGLOAD", "browse", "Browse...", "Search for image file", 0},
        {PageKind::Tmapcube, "TMAPCUBE", "rotY", "Y", "Y rotation speed", 6},
        {PageKind::Tmapcube, "TMAPCUBE", "intensity", "Intensity", "Lightpower (1..100)", 3},
        {PageKind::Tmapcube, "TMAPCUBE", "lightSource", "Lightsource", "", 0},
        {PageKind::Tmapcube, "TMAPCUBE", "backBrowse", "Background image...",
         "Browse for background image", 0},
        {PageKind::Tmapcube, "TMAPCUBE", "list", "",
         "List of images: you can choose same image more than one time", 0},
        {PageKind::Tunnel, "TUNNEL", "coneZ", "Z", "Suggested: 1200", 5},
        {PageKind::Tunnel, "TUNNEL", "effect", "Effect", "1=tunnel, 2=wormhole", 0},
        {PageKind::Tunnel, "TUNNEL", "width", "Width", "Applet's x size ", 4},
        {PageKind::Tunnel3d, "TUNNEL3D", "square", "Square", "Enable quare instead of spheric", 0},
        {PageKind::Tunnel3d, "TUNNEL3D", "offset", "Offset", "Bends offset", 5},
        {PageKind::Tunnel3d, "TUNNEL3D", "lightDec", "Dec.", "Light decrement (1..128)", 5},
        {PageKind::Voxel, "VOXEL", "image", "", "Optional land map, grayscale GIF 256*256", 260},
        {PageKind::Voxel, "VOXEL", "roughness", "Roughness", "Ground roughness (50..200)", 3},
        {PageKind::Wormhole, "WORMHOLE", "dot", "Dot", "Dot density (1...23)", 2},
        {PageKind::Flozoids, "FLOZOIDS", "number", "Number",
         "Number of \"flozoids\" (suggested: 50)", 4},
        {PageKind::Flozoids, "FLOZOIDS", "bouncing", "Side bouncing",
         "Intensity of bouncing when edges of applet are reached (suggested: 80)", 4},
    };
    ExpectLayout(cases);
    Open(PageKind::Voxel, "VOXEL", false);
    // The land map's longer caption belongs to the image control's parent, looked up through the
    // page model.
    EXPECT_EQ(page->Model().Get(C("image").parent).caption,
              "Optional Land Map (grayscale 256*256 GIF image)");
    Open(PageKind::Tunnel, "TUNNEL", false);
    // The picture width, which the tunnel picker test shows being filled from the chosen file, is
    // read-only; the applet width is not.
    EXPECT_TRUE(C("imageWidth").readOnly);
    EXPECT_FALSE(C("width").readOnly);
}

class CubeFacesTest : public EffectPageFixture {
  protected:
    // Puts six 128 × 128 pictures, face1.jpg to face6.jpg, into the TMAPCUBE folder, and the first
    // test expects the page to list them in that order.
    CubeFacesTest() {
        for (int n = 1; n <= 6; ++n)
            AppletPicture("TMAPCUBE", "face" + std::to_string(n) + ".jpg", 128, 128);
    }
    // Faces are the list control's items, in display order.
    std::vector<std::string> Faces() { return C("list").items; }
};

TEST_F(CubeFacesTest, SixFacesAreLoadedAndSavedWithoutLinks) {
    Open(PageKind::Tmapcube, "TMAPCUBE");
    EXPECT_EQ(Faces(), (std::vector<std::string>{"face1.jpg", "face2.jpg", "face3.jpg", "face4.jpg",
                                                 "face5.jpg", "face6.jpg"}));
    // With six faces the add button is off, and remove stays off until a face is selected.
    EXPECT_FALSE(C("add").enabled);
    EXPECT_FALSE(C("remove").enabled);  // nothing selected yet
    Choose("list", "face2.jpg");
    EXPECT_TRUE(C("remove").enabled);
    // Moving face2.jpg down swaps it with face3.jpg, as the saved Image_2 and Image_3 show. No
    // Link_2 key and no seventh image key are written.
    Click("moveDown");
    page->SaveValues();
    EXPECT_EQ(Read("TMAPCUBE", "Image_2"), "face3.jpg");
    EXPECT_EQ(Read("TMAPCUBE", "Image_3"), "face2.jpg");
    EXPECT_EQ(Read("TMAPCUBE", "Link_2"), "");
    EXPECT_EQ(Read("TMAPCUBE", "Image_7"), "");

    // Missing faces load as empty entries, which count.
    settings.WriteSetting("TMAPCUBE", "Image_5", "");
    settings.WriteSetting("TMAPCUBE", "Image_6", "");
    Open(PageKind::Tmapcube, "TMAPCUBE");
    EXPECT_EQ(Faces().size(), 6u);
    // The emptied fifth face loads as an empty entry, and the six entries still satisfy the check.
    EXPECT_EQ(Faces()[4], "");
    EXPECT_EQ(Refusal(), "");
}

// Removing a face leaves five and enables add, and the page refuses with the focus on add.
TEST_F(CubeFacesTest, FewerThanSixFacesAreRefusedAtTheAddButton) {
    Open(PageKind::Tmapcube, "TMAPCUBE");
    Choose("list", "face6.jpg");
    Click("remove");
    EXPECT_EQ(Faces().size(), 5u);
    EXPECT_TRUE(C("add").enabled);
    EXPECT_EQ(Refusal(), "Error ! Image must be 6");
    EXPECT_EQ(Focus(), IdOf("add"));

    // A face must be 128 or 256 square and of the first face's size.
    desktop.openFileLists.push_back({Picture("odd.jpg", 100, 100)});
    Click("add");
    EXPECT_EQ(Shown(), "Error ! Images width and height must be 128*128 or 256*256");
    desktop.openFileLists.push_back({Picture("big.jpg", 256, 256)});
    Click("add");
    EXPECT_EQ(Shown(), "Error ! All images width and height must be the same");
    EXPECT_EQ(Faces().size(), 5u);

    // Clearing earlier messages lets the next expectation see only what this add shows.
    desktop.messages.clear();
    desktop.openFileLists.push_back({Picture("new.jpg", 128, 128)});
    Click("add");
    EXPECT_TRUE(desktop.messages.empty());
    EXPECT_EQ(Faces().back(), "new.jpg");
    // The sixth face turns add off again, the picture is copied into the applet folder, and the
    // page passes.
    EXPECT_FALSE(C("add").enabled);
    EXPECT_TRUE(InAppletFolder("TMAPCUBE", "new.jpg"));
    EXPECT_EQ(Size(), "480x480");  // the faces leave the applet size alone
    EXPECT_EQ(Refusal(), "");
}

class SurfacePickerTest : public EffectPageFixture {};

TEST_F(SurfacePickerTest, FlagloadTakes50By33Only) {
    Open(PageKind::Flagload, "FLAGLOAD");
    Pick("browse", Picture("flag.jpg", 51, 33));
    EXPECT_EQ(Shown(), "Error ! The image size must be 50*33");
    EXPECT_EQ(C("image").text, "sample.gif");
    Pick("browse", Picture("flag.jpg", 50, 33));
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(C("image").text, "flag.jpg");
    EXPECT_TRUE(InAppletFolder("FLAGLOAD", "flag.jpg"));
    EXPECT_EQ(Size(), "501x351");  // still the flag size of resolution 3, wind 8
}

// The land map must be 256 × 256. A 128 × 128 one is refused and map.gif stays, and accepting one
// leaves the 640x400 applet size alone.
TEST_F(SurfacePickerTest, VoxelLandMapIs256Square) {
    Open(PageKind::Voxel, "VOXEL");
    EXPECT_EQ(C("image").text, "map.gif");  // the shipped land map
    Pick("browse", Picture("land.gif", 128, 128));
    EXPECT_EQ(Shown(), "Error ! The image size must be 256*256");
    EXPECT_EQ(C("image").text, "map.gif");
    Pick("browse", Picture("land.gif", 256, 256));
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(C("image").text, "land.gif");
    EXPECT_EQ(Size(), "640x400");
}

// On TUNNEL the picture's own 300 × 150 size fills imageWidth and imageHeight instead of changing
// the 640x400 applet size, and both the width and the file name are saved.
TEST_F(SurfacePickerTest, TunnelPicturesSizeTheirOwnFields) {
    Open(PageKind::Tunnel, "TUNNEL");
    Pick("browse", Picture("rock.jpg", 300, 150));
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(C("imageWidth").text + "x" + C("imageHeight").text, "300x150");
    EXPECT_EQ(Size(), "640x400");
    page->SaveValues();
    EXPECT_EQ(Read("TUNNEL", "ImageWidth"), "300");
    EXPECT_EQ(Read("TUNNEL", "ImageFile"), "rock.jpg");

    Open(PageKind::Tunnel3d, "TUNNEL3D");
    // TUNNEL3D takes a picture of any size, 77 × 33 here.
    Pick("browse", Picture("wall.gif", 77, 33));
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(C("image").text, "wall.gif");
    // A plain text file with a .jpg name is refused as the wrong format, so the file's content is
    // checked and not its extension; the previous picture stays.
    WriteFile(dir / "notes.jpg", "plain text");
    Pick("browse", (dir / "notes.jpg").string());
    EXPECT_EQ(Shown(), "Error ! Wrong image file format");
    EXPECT_EQ(C("image").text, "wall.gif");
}

// The cube stays 480 × 480 when the resolution becomes 2, so a background must be 480 / 2 = 240
// square. A 480 × 480 one is refused and leaves the background empty.
TEST_F(SurfacePickerTest, BackgroundsAreTheAppletSizeDividedByTheResolution) {
    Open(PageKind::Tmapcube, "TMAPCUBE");  // 480 x 480
    Choose("res", "2");
    EXPECT_EQ(Size(), "480x480");  // no rescaling on this page
    Pick("backBrowse", Picture("back.jpg", 480, 480));
    EXPECT_EQ(Shown(), kBackgroundSize);
    EXPECT_EQ(C("backImage").text, "");
    Pick("backBrowse", Picture("back.jpg", 240, 240));
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(C("backImage").text, "back.jpg");

    // FLOZOIDS has no resolution, so the background must be the full 640 × 400, and the half-size
    // 320 × 200 is refused. Ticking backImage first enables the path and the browse button.
    Open(PageKind::Flozoids, "FLOZOIDS");  // 640 x 400, no resolution
    Tick("backImage", true);
    Pick("backBrowse", Picture("sky.jpg", 320, 200));
    EXPECT_EQ(Shown(), kBackgroundSize);
    Pick("backBrowse", Picture("sky.jpg", 640, 400));
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(C("backImagePath").text, "sky.jpg");
    // The accepted file name goes into backImagePath and is saved as BackImage.
    page->SaveValues();
    EXPECT_EQ(Read("FLOZOIDS", "BackImage"), "sky.jpg");
}

}  // namespace
}  // namespace velk
