// The pages of the picture-series applets: CFADE, BOOKFLIP, MOSAIC, CUBEMENU
// and BLUR, on the shipped settings.

#include "core/editors/frame_sequence.h"
#include "core/editors/image_list.h"
#include "pages/effect_page_support.h"

namespace velk {
namespace {

using test::CheckCase;
using test::EffectPageFixture;

// Refusal text for an emptied required field; the quotation marks are part of the expected
// message.
constexpr const char* kEmpty = "\"Error ! Field can't be null\"";

// Before each test the constructor copies the staged data of the five applets into the install
// directory. This lets every page open with the pictures and sounds its shipped settings name.
class ImageListPagesTest : public EffectPageFixture {
  protected:
    // The pictures and sounds that ship in the applets' folders.
    ImageListPagesTest() {
        // The copy overwrites and recurses, so files already in an applet's folder are replaced by
        // the staged ones. The staged folder name comes from FindApplet for each key.
        for (const char* key : {"CFADE", "BOOKFLIP", "MOSAIC", "CUBEMENU", "BLUR"}) {
            const AppletInfo* applet = FindApplet(key);
            std::filesystem::copy(std::filesystem::path(VELK_STAGED_DATA_DIR) / "Applet" /
                                      std::string(applet->folder),
                                  AppletFolder(installDir, key),
                                  std::filesystem::copy_options::overwrite_existing |
                                      std::filesystem::copy_options::recursive);
        }
    }

    // Pictures chosen in one dialog for "Add...".
    void AddPictures(std::vector<std::string> paths, std::string_view button = "add") {
        // The queued file list is the answer of the next open-files dialog, which the click
        // consumes. The earlier messages are cleared so that only this add's messages remain to be
        // checked.
        desktop.openFileLists.push_back(std::move(paths));
        desktop.messages.clear();
        Click(button);
    }
    // A SelectionChanged event with the list's id and the row index goes straight to the page, as
    // a user click on the list would.
    void SelectRow(int row) {
        ControlEvent event;
        event.type = ControlEvent::Type::SelectionChanged;
        event.id = IdOf("list");
        event.index = row;
        page->HandleEvent(event);
    }
    // Rows are the displayed picture names, such as "a.jpg", in list order.
    std::vector<std::string> Rows() { return C("list").items; }
};

// Each case opens a page on the shipped settings, applies the listed edits, and expects the
// refusal text and the control that gets the focus; an empty message means the page is accepted.
// Cases that empty two fields pin which rule runs first. "cfade speed empty" reports the speed,
// not the pause. "bookflip pause before extra" reports the pause before the extra height. "blur
// pong before ping" reports the pong pause although the ping pause is emptied too.
TEST_F(ImageListPagesTest, ChecksInOrder) {
    const CheckCase cases[] = {
        {"cfade shipped", PageKind::Cfade, "CFADE", {}, "", ""},
        {"cfade speed 0",
         PageKind::Cfade,
         "CFADE",
         {{"frameSpeed", "0"}},
         "Error ! The speed value range is 1..255",
         "frameSpeed"},
        {"cfade speed 255", PageKind::Cfade, "CFADE", {{"frameSpeed", "255"}}, "", ""},
        {"cfade speed 256",
         PageKind::Cfade,
         "CFADE",
         {{"frameSpeed", "256"}},
         "Error ! The speed value range is 1..255",
         "frameSpeed"},
        {"cfade speed empty",
         PageKind::Cfade,
         "CFADE",
         {{"frameSpeed", ""}, {"pause", ""}},
         "Error ! The speed value range is 1..255",
         "frameSpeed"},
        {"cfade pause", PageKind::Cfade, "CFADE", {{"pause", ""}}, kEmpty, "pause"},
        {"bookflip shipped", PageKind::Bookflip, "BOOKFLIP", {}, "", ""},
        {"bookflip speed",
         PageKind::Bookflip,
         "BOOKFLIP",
         {{"frameSpeed", "300"}},
         "Error ! The speed value range is 1..255",
         "frameSpeed"},
        {"bookflip pause before extra",
         PageKind::Bookflip,
         "BOOKFLIP",
         {{"extraHeight", ""}, {"pause", ""}},
         kEmpty,
         "pause"},
        {"bookflip extra",
         PageKind::Bookflip,
         "BOOKFLIP",
         {{"extraHeight", ""}},
         kEmpty,
         "extraHeight"},
        {"mosaic shipped", PageKind::Mosaic, "MOSAIC", {}, "", ""},
        {"mosaic pause",
         PageKind::Mosaic,
         "MOSAIC",
         {{"pause", ""}, {"tilesSteps", "1"}},
         kEmpty,
         "pause"},
        {"mosaic tiles 0",
         PageKind::Mosaic,
         "MOSAIC",
         {{"tilesWidth", "0"}},
         "Error ! The minimum value is 1 and maximum value must be image width/3",
         "tilesWidth"},
        {"mosaic tiles high",
         PageKind::Mosaic,
         "MOSAIC",
         {{"tilesHeight", "119"}},
         "Error ! The minimum value is 1 and maximum value must be image height/3",
         "tilesHeight"},
        {"mosaic steps 7",
         PageKind::Mosaic,
         "MOSAIC",
         {{"tilesSteps", "7"}},
         "Error ! The parameter range is 8...32",
         "tilesSteps"},
        {"mosaic steps 32", PageKind::Mosaic, "MOSAIC", {{"tilesSteps", "32"}}, "", ""},
        {"mosaic background",
         PageKind::Mosaic,
         "MOSAIC",
         {{"backImage", "YES"}},
         kEmpty,
         "backImagePath"},
        {"cubemenu shipped", PageKind::Cubemenu, "CUBEMENU", {}, "", ""},
        {"cubemenu y",
         PageKind::Cubemenu,
         "CUBEMENU",
         {{"rotY", ""}, {"rotZ", ""}},
         kEmpty,
         "rotY"},
        {"cubemenu width", PageKind::Cubemenu, "CUBEMENU", {{"width", ""}}, kEmpty, "width"},
        {"blur shipped", PageKind::Blur, "BLUR", {}, "", ""},
        {"blur speed first",
         PageKind::Blur,
         "BLUR",
         {{"speed", ""}, {"numFrames", ""}},
         kEmpty,
         "speed"},
        {"blur pong before ping",
         PageKind::Blur,
         "BLUR",
         {{"pingPause", ""}, {"pongPause", ""}},
         kEmpty,
         "pongPause"},
    };
    // ExpectChecks runs the cases in array order, each on a freshly opened page.
    ExpectChecks(cases);
}

// When too few pictures remain, the count rule refuses the page and puts the focus on "add".
// CUBEMENU needs exactly six pictures, so keeping five already fails. BOOKFLIP is emptied
// completely.
TEST_F(ImageListPagesTest, TooFewPicturesAreRefusedAtTheAddButton) {
    struct Case {
        PageKind kind;
        const char* key;
        int keep;
        const char* message;
    } cases[] = {
        {PageKind::Cfade, "CFADE", 1, "Error ! At least 2 pictures needed"},
        {PageKind::Bookflip, "BOOKFLIP", 0, "Error ! At least 2 pictures needed"},
        {PageKind::Mosaic, "MOSAIC", 1, "Error ! At least 2 pictures needed"},
        {PageKind::Cubemenu, "CUBEMENU", 5, "Error ! Image must be 6"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        Open(c.kind, c.key);
        // Row 0 is selected before each removal because "remove" acts on the selected row.
        while (static_cast<int>(Rows().size()) > c.keep) {
            SelectRow(0);
            Click("remove");
        }
        // Pages without a pause box skip this step. Where the pause is emptied, the expected
        // picture-count message shows that the count is checked before the pause.
        if (page->ControlNamed("pause") != kNoControl)
            Type("pause", "");  // later rules wait for this one
        EXPECT_EQ(Refusal(), c.message);
        EXPECT_EQ(Focus(), IdOf("add"));
    }
    // The blur's pauses count while "Cyclic" greys them out.
    Open(PageKind::Blur, "BLUR");
    Type("pingPause", "");
    Tick("cyclic", true);
    // Although the box is greyed out, the emptied ping pause still produces the empty-field
    // refusal.
    EXPECT_FALSE(C("pingPause").enabled);
    EXPECT_EQ(Refusal(), kEmpty);
}

// Faces 5 and 6 are blank in the settings, yet the cube still lists six rows, and "add" is off
// while six are present.
TEST_F(ImageListPagesTest, CubemenuFacesIncludeEmptyOnes) {
    settings.WriteSetting("CUBEMENU", "Image_5", "");
    settings.WriteSetting("CUBEMENU", "Image_6", "");
    Open(PageKind::Cubemenu, "CUBEMENU");
    EXPECT_EQ(Rows().size(), 6u);
    EXPECT_FALSE(C("add").enabled);
    EXPECT_EQ(Refusal(), "");  // empty faces count
    // Removing the sixth face turns "add" back on. Adding one picture refills the sixth slot and
    // turns "add" off again.
    SelectRow(5);
    Click("remove");
    EXPECT_TRUE(C("add").enabled);
    AddPictures({Picture("f.jpg", 256, 256)});
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(Rows().back(), "f.jpg");
    EXPECT_FALSE(C("add").enabled);
    EXPECT_EQ(Size(), "480x480");  // the cube's size stays as typed
    page->SaveValues();
    // The added face is saved in the last slot, and its link is saved empty.
    EXPECT_EQ(Read("CUBEMENU", "Image_6"), "f.jpg");
    EXPECT_EQ(Read("CUBEMENU", "Link_6"), "");
}

// The link box and "remove" stay disabled until a picture is selected.
TEST_F(ImageListPagesTest, SelectedPictureLinkAndMessage) {
    Open(PageKind::Cfade, "CFADE");
    EXPECT_FALSE(C("link").enabled);
    EXPECT_FALSE(C("remove").enabled);
    SelectRow(1);
    EXPECT_TRUE(C("link").enabled);
    // The default status text numbers pictures from 1, so row index 1 shows "Picture 2". The
    // settings keys use the same numbering: Link_2 and StatusMsg_2.
    EXPECT_EQ(C("status").text, "Picture 2");
    Type("link", "http://example.com/two.html");
    Leave("link");
    Type("status", "Second");
    Leave("status");
    // Switching rows swaps in the link stored for the newly selected picture. This shows that each
    // picture keeps its own link.
    SelectRow(0);
    EXPECT_EQ(C("link").text, "");
    SelectRow(1);
    EXPECT_EQ(C("link").text, "http://example.com/two.html");
    page->SaveValues();
    EXPECT_EQ(Read("CFADE", "Link_2"), "http://example.com/two.html");
    EXPECT_EQ(Read("CFADE", "StatusMsg_2"), "Second");
    // A slot after the listed pictures reads back empty after saving.
    EXPECT_EQ(Read("CFADE", "Image_4"), "");

    // Moving a row takes its link along.
    Click("moveUp");
    page->SaveValues();
    EXPECT_EQ(Read("CFADE", "Image_1"), "sample2.jpg");
    EXPECT_EQ(Read("CFADE", "Link_1"), "http://example.com/two.html");
    EXPECT_EQ(Read("CFADE", "Link_2"), "");
}

// The user may act elsewhere, or step away from the page by keyboard, with the
// focus still in a box: what was typed there is applied first and not lost.
TEST_F(ImageListPagesTest, TypedBoxCountsWhenTheUserMovesOnWithoutLeavingIt) {
    // Each case types into a box without leaving it, then asks for a refusal and saves. The typed
    // text must already be applied. The bookflip case saves a height of 430, that is 400 for the
    // pictures plus the typed 30. The mosaic case with 5 tile rows saves 370, the same height that
    // the MosaicSizeFollowsTheTiles test reaches.
    struct Case {
        const char* name;
        PageKind kind;
        const char* key;
        int row;  // the picture selected first; -1 none
        const char* box;
        const char* text;
        const char* savedKey;
        const char* saved;
    } cases[] = {
        {"link", PageKind::Cfade, "CFADE", 1, "link", "http://x", "Link_2", "http://x"},
        {"status", PageKind::Mosaic, "MOSAIC", 0, "status", "typed", "StatusMsg_1", "typed"},
        {"extra height", PageKind::Bookflip, "BOOKFLIP", -1, "extraHeight", "30", "Height", "430"},
        {"tiles", PageKind::Mosaic, "MOSAIC", -1, "tilesHeight", "5", "Height", "370"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Open(c.kind, c.key);
        // A row of -1 means no picture is selected first, which is how the size boxes are tested.
        if (c.row >= 0)
            SelectRow(c.row);
        Type(c.box, c.text);
        EXPECT_EQ(Refusal(), "");
        page->SaveValues();
        EXPECT_EQ(Read(c.key, c.savedKey), c.saved);
    }

    // Another picture chosen while the link box still holds the focus: the
    // link belongs to the picture it was typed for.
    Open(PageKind::Cfade, "CFADE");
    SelectRow(1);
    Type("link", "http://two");
    // The focus is still in the link box when row 0 is chosen, yet the typed link stays with row
    // 1.
    SelectRow(0);
    EXPECT_EQ(C("link").text, "");
    SelectRow(1);
    EXPECT_EQ(C("link").text, "http://two");

    // Default values replace what was typed; nothing of it is applied later.
    Open(PageKind::Bookflip, "BOOKFLIP");
    Type("extraHeight", "30");
    // Loading the defaults replaces the typed 30. The later refusal check must not apply it, so
    // the height read here must not change.
    page->LoadValues(true);
    const std::string height = C("height").text;
    EXPECT_EQ(Refusal(), "");
    EXPECT_EQ(C("height").text, height);
}

TEST_F(ImageListPagesTest, AddedPicturesSetTheSizeAtTheResolution) {
    // With the first slot blank, the page opens with an empty list.
    settings.WriteSetting("CFADE", "Image_1", "");
    Open(PageKind::Cfade, "CFADE");
    EXPECT_TRUE(Rows().empty());
    // With no pictures, resolution 2 gives 1280x800.
    Choose("res", "2");
    EXPECT_EQ(Size(), "1280x800");
    AddPictures({Picture("a.jpg", 100, 80), Picture("b.jpg", 100, 80)});
    EXPECT_EQ(Rows(), (std::vector<std::string>{"a.jpg", "b.jpg"}));
    // The size is the picture size times the resolution: 100x80 at resolution 2 gives 200x160.
    EXPECT_EQ(Size(), "200x160");
    EXPECT_TRUE(InAppletFolder("CFADE", "a.jpg"));
    // After the add, the last added row is selected and "remove" is enabled.
    EXPECT_EQ(C("list").selected, 1);
    EXPECT_TRUE(C("remove").enabled);

    // A refused picture leaves the size alone.
    AddPictures({Picture("c.jpg", 100, 81)});
    // A picture one pixel taller than the others is refused, so every picture must share the same
    // width and height.
    EXPECT_EQ(Shown(), "Error ! All images width and height must be the same");
    EXPECT_EQ(Size(), "200x160");
    // Going back to resolution 1 divides the size again: 200x160 becomes 100x80.
    Choose("res", "1");
    EXPECT_EQ(Size(), "100x80");
}

TEST_F(ImageListPagesTest, BookflipExtraHeight) {
    Open(PageKind::Bookflip, "BOOKFLIP");  // 640 x 400 pictures, extra 40
    // The shipped pictures are 640x400 with an extra height of 40, giving 640x440.
    EXPECT_EQ(Size(), "640x440");
    EXPECT_TRUE(C("backColour").enabled);
    EXPECT_EQ(C("flip").SelectedText(), "IN -> up-right");
    // The colour follows every change; the height waits until the box is left.
    Type("extraHeight", "0");
    EXPECT_FALSE(C("backColour").enabled);
    EXPECT_EQ(C("height").text, "440");
    Leave("extraHeight");
    EXPECT_EQ(C("height").text, "400");
    // Only the text present when the box is left counts. The intermediate "3" never reaches the
    // height, which goes from 400 straight to 430.
    Type("extraHeight", "3");
    Type("extraHeight", "30");
    EXPECT_TRUE(C("backColour").enabled);
    EXPECT_EQ(C("height").text, "400");
    Leave("extraHeight");
    EXPECT_EQ(C("height").text, "430");
    // Leaving without new typing must not add the extra height a second time.
    Leave("extraHeight");  // left again without typing
    EXPECT_EQ(C("height").text, "430");
    Type("extraHeight", "10");
    Leave("extraHeight");
    EXPECT_EQ(C("height").text, "410");

    // The resolution scales the pictures' part only.
    Choose("res", "2");
    // Only the picture part is scaled: 640x400 times 2 plus the extra 10 gives 1280x810.
    EXPECT_EQ(Size(), "1280x810");
    while (!Rows().empty()) {
        SelectRow(0);
        Click("remove");
    }
    AddPictures({Picture("p.jpg", 100, 50), Picture("q.jpg", 100, 50)});
    // The new 100x50 pictures at resolution 2 give 200 by 100, plus 10, which is 200x110. Back at
    // resolution 1 the size is 100x60.
    EXPECT_EQ(Size(), "200x110");
    Choose("res", "1");
    EXPECT_EQ(Size(), "100x60");
    page->SaveValues();
    // The saved height includes the extra part, and the extra part is also saved separately as
    // ExtraH.
    EXPECT_EQ(Read("BOOKFLIP", "Height"), "60");
    EXPECT_EQ(Read("BOOKFLIP", "ExtraH"), "10");
}

TEST_F(ImageListPagesTest, BookflipFlipModePerPicture) {
    Open(PageKind::Bookflip, "BOOKFLIP");
    // The flip box stays disabled until a picture is selected, because each picture has its own
    // flip mode.
    EXPECT_FALSE(C("flip").enabled);
    SelectRow(1);
    EXPECT_EQ(C("flip").SelectedText(), "OUT -> down-left");
    // The new mode belongs to row 1 only. Selecting row 0 shows that row's own mode again.
    Choose("flip", "OUT -> down-righ");
    SelectRow(0);
    EXPECT_EQ(C("flip").SelectedText(), "IN -> up-right");
    page->SaveValues();
    EXPECT_EQ(Read("BOOKFLIP", "Flip_2"), "OUT -> down-righ");
    // Slot 3 was never touched and saves its shipped mode.
    EXPECT_EQ(Read("BOOKFLIP", "Flip_3"), "IN -> down-right");
}

TEST_F(ImageListPagesTest, MosaicSizeFollowsTheTiles) {
    // The shipped pictures are 480x300 with 8x6 tiles, giving 518x356. Going to 5 tile rows gives
    // a height of 370.
    Open(PageKind::Mosaic, "MOSAIC");  // 480 x 300 pictures, 8 x 6 tiles
    EXPECT_EQ(Size(), "518x356");
    Type("tilesHeight", "5");
    EXPECT_EQ(Size(), "518x356");  // not while typing
    Leave("tilesHeight");
    EXPECT_EQ(Size(), "518x370");
    while (!Rows().empty()) {
        SelectRow(0);
        Click("remove");
    }
    // Typing is followed by leaving because the size is recomputed only when the box is left.
    auto enter = [&](std::string_view box, std::string_view tiles) {
        Type(box, tiles);
        Leave(box);
    };
    enter("tilesWidth", "1");
    enter("tilesHeight", "1");
    // With the list emptied there is no picture to size from, so the tile changes leave the size
    // at 518x370.
    EXPECT_EQ(Size(), "518x370");  // no picture to size from
    AddPictures({Picture("square.jpg", 100, 100), Picture("other.jpg", 100, 100)});
    // A 100x100 first picture with 1x1 tiles gives 126x126. Resolution 2 doubles this to 252x252.
    EXPECT_EQ(Size(), "126x126");
    Choose("res", "2");
    EXPECT_EQ(Size(), "252x252");
    // Zero tiles are sized as one tile, so the size stays 252x252. The refusal rule, tested below,
    // still rejects 0.
    enter("tilesWidth", "0");  // counts as one tile
    EXPECT_EQ(Size(), "252x252");
    Type("tilesWidth", "8");
    EXPECT_EQ(C("width").text, "252");
    Leave("tilesWidth");
    EXPECT_EQ(C("width").text, "208");  // 100 + 2 x 2, twice

    // Without its first picture the size stays, and nobody is told.
    std::filesystem::remove(std::filesystem::path(AppletFolder(installDir, "MOSAIC")) /
                            "square.jpg");
    desktop.messages.clear();
    enter("tilesWidth", "1");
    EXPECT_EQ(C("width").text, "208");
    EXPECT_TRUE(desktop.messages.empty());
}

TEST_F(ImageListPagesTest, MosaicTilesAgainstTheWidth) {
    // With a width of 320 the most tiles allowed is 320/3, which truncates to 106. So 106 passes,
    // while 107, 0, negative and non-numeric text are refused.
    settings.WriteSetting("MOSAIC", "Width", "320");
    settings.WriteSetting("MOSAIC", "Height", "320");
    for (const char* tiles : {"106", "107", "0", "-3", "x"}) {
        SCOPED_TRACE(tiles);
        Open(PageKind::Mosaic, "MOSAIC");
        Type("tilesWidth", tiles);
        Leave("tilesWidth");
        C("width").text = "320";  // leaving the tiles recomputed it from the picture
        EXPECT_EQ(Refusal(),
                  std::string_view(tiles) == "106"
                      ? ""
                      : "Error ! The minimum value is 1 and maximum value must be image width/3");
    }
}

// The applet is 300x200 at resolution 2, so a background must be exactly 150x100, the applet size
// divided by the resolution.
TEST_F(ImageListPagesTest, MosaicBackgroundImage) {
    settings.WriteSetting("MOSAIC", "Width", "300");
    settings.WriteSetting("MOSAIC", "Height", "200");
    settings.WriteSetting("MOSAIC", "Res", "2");
    Open(PageKind::Mosaic, "MOSAIC");
    EXPECT_FALSE(C("backImage").checked);
    EXPECT_FALSE(C("backBrowse").enabled);
    // The browse button is enabled only while the background box is ticked.
    Tick("backImage", true);
    EXPECT_TRUE(C("backBrowse").enabled);
    Pick("backBrowse", Picture("wide.jpg", 300, 200));
    EXPECT_EQ(Shown(),
              "Error ! The background image width and height must equal the applet size divided "
              "by resolution");
    // A refused background leaves the path empty.
    EXPECT_EQ(C("backImagePath").text, "");
    Pick("backBrowse", Picture("back.jpg", 150, 100));
    EXPECT_EQ(Shown(), "");
    EXPECT_EQ(C("backImagePath").text, "back.jpg");
    EXPECT_TRUE(InAppletFolder("MOSAIC", "back.jpg"));
    page->SaveValues();
    EXPECT_EQ(Read("MOSAIC", "BackImage"), "back.jpg");
    // Unticking clears the path, and saving then writes "NO" instead of a file name.
    Tick("backImage", false);
    EXPECT_EQ(C("backImagePath").text, "");
    page->SaveValues();
    EXPECT_EQ(Read("MOSAIC", "BackImage"), "NO");
}

TEST_F(ImageListPagesTest, CubemenuBackgroundImage) {
    // At resolution 1 a 240x240 background does not match the 480x480 cube, so the path stays
    // empty.
    Open(PageKind::Cubemenu, "CUBEMENU");  // 480 x 480 at resolution 1
    Pick("backBrowse", Picture("back.gif", 240, 240));
    EXPECT_EQ(C("backImage").text, "");
    // Changing the resolution keeps the cube at 480x480. The rule 480/2 = 240 then accepts the
    // same 240x240 picture.
    Choose("res", "2");
    EXPECT_EQ(Size(), "480x480");  // no rescaling on the cube
    Pick("backBrowse", Picture("back.gif", 240, 240));
    EXPECT_EQ(C("backImage").text, "back.gif");
}

TEST_F(ImageListPagesTest, BlurReplayModeAndDoubleSize) {
    // The settings hold a lowercase "no" and a non-double 101x81 size, to check how loading treats
    // them.
    settings.WriteSetting("BLUR", "PingPong", "no");
    settings.WriteSetting("BLUR", "DoubleSize", "YES");
    settings.WriteSetting("BLUR", "Width", "101");
    settings.WriteSetting("BLUR", "Height", "81");
    Open(PageKind::Blur, "BLUR");
    // "cyclic" and "pingPong" exclude each other. Ticking one unticks the other, and the ping and
    // pong pauses, sounds and browse buttons are enabled only under pingPong.
    EXPECT_TRUE(C("cyclic").checked);
    EXPECT_FALSE(C("pingPong").checked);
    for (const char* name :
         {"pingPause", "pongPause", "pingAudio", "pongAudio", "pingBrowse", "pongBrowse"})
        EXPECT_FALSE(C(name).enabled) << name;
    Tick("pingPong", true);
    EXPECT_FALSE(C("cyclic").checked);
    EXPECT_TRUE(C("pongBrowse").enabled);
    Tick("cyclic", true);
    EXPECT_FALSE(C("pingAudio").enabled);

    EXPECT_TRUE(C("doubleSize").checked);
    EXPECT_EQ(Size(), "101x81");  // loading leaves the size alone
    // Unticking halves the size with truncation: 101x81 becomes 50x40. Ticking again doubles it to
    // 100x80, so the odd pixel is lost.
    Tick("doubleSize", false);
    EXPECT_EQ(Size(), "50x40");
    Tick("doubleSize", true);
    EXPECT_EQ(Size(), "100x80");
    page->SaveValues();
    // After "cyclic" was ticked last, pingPong saves as an uppercase "NO".
    EXPECT_EQ(Read("BLUR", "PingPong"), "NO");
    EXPECT_EQ(Read("BLUR", "DoubleSize"), "YES");
}

TEST_F(ImageListPagesTest, BlurFramesAndSounds) {
    context.key = "BLUR";
    Open(PageKind::Blur, "BLUR");
    std::vector<std::string> frames;
    for (int n = 1; n <= 3; ++n)
        frames.push_back(Picture("run" + std::to_string(n) + ".gif", 160, 120));
    // The three frames fill the frame boxes: the common name "run", the count 3 and the extension
    // ".gif".
    AddPictures(frames, "framesBrowse");
    EXPECT_EQ(C("frames").text, "run");
    EXPECT_EQ(C("numFrames").text, "3");
    EXPECT_EQ(C("format").text, ".gif");
    // At single size the size equals one frame, 160x120. Double size makes it 320x240.
    EXPECT_EQ(Size(), "160x120");  // shipped without double size
    EXPECT_TRUE(InAppletFolder("BLUR", "run3.gif"));

    Tick("doubleSize", true);
    EXPECT_EQ(Size(), "320x240");
    // A single frame is refused and the earlier count of 3 is kept.
    AddPictures({frames[0]}, "framesBrowse");
    EXPECT_EQ(Shown(), kMoreThanOneFrameMessage);
    EXPECT_EQ(C("numFrames").text, "3");
    AddPictures(frames, "framesBrowse");
    // Re-adding the frames under double size still doubles them: 160x120 becomes 320x240.
    EXPECT_EQ(Size(), "320x240");

    const std::string sound = Picture("bell.au", 1, 1);
    // The sound comes back as a single file from the one-file dialog queue, not from the file-list
    // queue.
    desktop.openFiles.push_back(sound);
    Click("pongBrowse");
    EXPECT_EQ(C("pongAudio").text, "bell.au");
    // Browsing for the pong sound leaves the ping sound at its shipped name.
    EXPECT_EQ(C("pingAudio").text, "ping.au");
    EXPECT_TRUE(InAppletFolder("BLUR", "bell.au"));
    page->SaveValues();
    EXPECT_EQ(Read("BLUR", "ImgsValue"), "run");
    EXPECT_EQ(Read("BLUR", "NumImages"), "3");
    EXPECT_EQ(Read("BLUR", "AudioPong"), "bell.au");
}

// Each case checks a box's length limit and whether it is read-only. A limit of 0 appears both on
// read-only boxes and on the editable CUBEMENU width.
TEST_F(ImageListPagesTest, LayoutFacts) {
    struct Case {
        PageKind kind;
        const char* key;
        const char* control;
        int maxLength;
        bool readOnly;
    } cases[] = {
        {PageKind::Cfade, "CFADE", "frameSpeed", 3, false},
        {PageKind::Cfade, "CFADE", "pause", 6, false},
        {PageKind::Cfade, "CFADE", "width", 0, true},
        {PageKind::Bookflip, "BOOKFLIP", "extraHeight", 4, false},
        {PageKind::Mosaic, "MOSAIC", "tilesWidth", 4, false},
        {PageKind::Mosaic, "MOSAIC", "tilesSteps", 2, false},
        {PageKind::Mosaic, "MOSAIC", "height", 0, true},
        {PageKind::Cubemenu, "CUBEMENU", "rotZ", 6, false},
        {PageKind::Cubemenu, "CUBEMENU", "backImage", 260, false},
        {PageKind::Cubemenu, "CUBEMENU", "width", 0, false},
        {PageKind::Blur, "BLUR", "frames", 260, true},
        {PageKind::Blur, "BLUR", "numFrames", 3, false},
        {PageKind::Blur, "BLUR", "speed", 6, false},
        {PageKind::Blur, "BLUR", "pongAudio", 260, false},
        {PageKind::Blur, "BLUR", "format", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.control);
        // The pages are opened with the third argument false for every layout check.
        Open(c.kind, c.key, false);
        EXPECT_EQ(C(c.control).maxLength, c.maxLength);
        EXPECT_EQ(C(c.control).readOnly, c.readOnly);
    }
    Open(PageKind::Cfade, "CFADE", false);
    EXPECT_EQ(C("list").kind, ControlKind::ListBox);
    EXPECT_EQ(C("list").tooltip, "List of images: you can choose same image more than one time");
    // The first resolution offered is "1".
    EXPECT_EQ(C("res").items.front(), "1");
    Open(PageKind::Blur, "BLUR", false);
    // Opened this way, BLUR shows both ping-pong and double size ticked. When opened on its
    // shipped settings in BlurFramesAndSounds, double size is off.
    EXPECT_TRUE(C("pingPong").checked);
    EXPECT_TRUE(C("doubleSize").checked);
}

}  // namespace
}  // namespace velk
