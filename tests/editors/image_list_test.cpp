/*
 * Drives the image-list editor through a page model, a settings store and a scripted desktop. It
 * checks how the editor loads and saves numbered Image_n, Link_n, StatusMsg_n and Flip_n keys in
 * section CFADE, copies chosen pictures into the applet folder, and moves, removes and selects
 * rows. The fixture creates the controls once and keeps their ids in ImageListControls, and each
 * test builds an editor from a style and those ids. Pictures are written as real JPEG or GIF bytes
 * so that the editor's size checks see their width and height. A last test covers MosaicSize on
 * its own.
 */
#include "core/editors/image_list.h"

#include "core/imaging/image_size.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "pages/effect_page_support.h"
#include "support/scripted_desktop.h"
#include "support/temp_dir.h"

namespace velk {
namespace {

using test::GifBytes;
using test::JpegBytes;
using test::ReadFile;
using test::WriteFile;

// A page holding the editor's controls, a settings file and an applet folder.
class ImageListTest : public ::testing::Test {
  protected:
    // Settings live in appletw.ini inside the temporary directory, and the applet folder is its
    // applet subfolder; the folder is created up front because AddImages copies pictures into it.
    ImageListTest() : settings(dir / "appletw.ini"), folder((dir / "applet").string()) {
        std::filesystem::create_directories(folder);
        // Each control's id is kept in ids so that the editor and the tests address the same
        // controls in model.
        ids.list = model.Add(ControlKind::ListBox).id;
        ids.add = model.Add(ControlKind::Button, "Add...").id;
        ids.moveUp = model.Add(ControlKind::Button, "Move up").id;
        ids.moveDown = model.Add(ControlKind::Button, "Move down").id;
        ids.remove = model.Add(ControlKind::Button, "Remove").id;
        ids.link = model.Add(ControlKind::Edit).id;
        ids.status = model.Add(ControlKind::Edit).id;
        ids.flip = model.Add(ControlKind::DropDown).id;
        // BOOKFLIP's flip modes, as its page lists them.
        const WordList flips = FindApplet("BOOKFLIP")->markup.entries.flipWords;
        // The drop-down gets BOOKFLIP's flip words, so SelectedText and the saved Flip_n values
        // come from that applet's list; the test relies on FindApplet finding BOOKFLIP.
        model.Get(ids.flip).items.assign(flips.begin(), flips.end());
    }

    // Each call builds a fresh editor over the same controls; the default style is the plain,
    // unbounded list with links.
    ImageListEditor Editor(ImageListStyle style = {}) { return ImageListEditor(style, ids); }

    // A picture outside the applet folder; its path.
    std::string Picture(const std::string& name, int width, int height) {
        // Pictures go to a pictures subfolder outside the applet folder, so adding one has to copy
        // it; a name ending in .gif gets GIF bytes and any other name gets JPEG bytes.
        std::filesystem::create_directories(dir / "pictures");
        const auto path = dir / "pictures" / name;
        WriteFile(path,
                  name.ends_with(".gif") ? GifBytes(width, height) : JpegBytes(width, height));
        return path.string();
    }
    void InFolder(const std::string& name, int width, int height) {
        WriteFile(std::filesystem::path(folder) / name, JpegBytes(width, height));
    }
    // Queues the file list as the answer to the next open-file dialog and clears earlier messages,
    // so Shown reports only what this call displayed; an empty list stands for a cancelled dialog.
    std::optional<PictureSize> Add(ImageListEditor& editor, std::vector<std::string> files) {
        desktop.openFileLists.push_back(std::move(files));
        desktop.messages.clear();
        return editor.AddImages(model, desktop, folder);
    }
    // Items and Selected return references, so tests can edit the list and the selection directly,
    // bypassing the editor.
    std::vector<std::string>& Items() { return model.Get(ids.list).items; }
    int& Selected() { return model.Get(ids.list).selected; }
    // Sets the row and then calls ShowSelectedImage, as a click would, which fills the boxes with
    // that row's link, message and flip mode.
    void Select(ImageListEditor& editor, int row) {
        Selected() = row;
        editor.ShowSelectedImage(model);
    }
    // The text of the last message shown, or empty when there was none.
    std::string Shown() const {
        return desktop.messages.empty() ? std::string() : desktop.messages.back().text;
    }
    std::string Read(std::string_view key) { return settings.ReadSetting("CFADE", key); }

    test::TempDir dir;
    SettingsStore settings;
    std::string folder;
    test::ScriptedDesktop desktop;
    PageModel model;
    ImageListControls ids;
};

using Names = std::vector<std::string>;

// Load reads Image_1, Image_2 and so on and stops at the first empty value, so Image_3 is never
// reached; it leaves nothing selected and keeps each row's link until that row is shown.
TEST_F(ImageListTest, SequenceLoadStopsAtTheFirstEmptyImage) {
    settings.WriteSetting("CFADE", "Image_1", "a.jpg");
    settings.WriteSetting("CFADE", "Link_1", "http://a");
    settings.WriteSetting("CFADE", "Image_2", "");
    settings.WriteSetting("CFADE", "Image_3", "c.jpg");
    ImageListEditor editor = Editor();
    editor.Load(model, settings, "CFADE");
    EXPECT_EQ(Items(), Names{"a.jpg"});
    EXPECT_EQ(Selected(), -1);
    Select(editor, 0);
    EXPECT_EQ(model.Get(ids.link).text, "http://a");
}

// Links and messages follow the picture name rather than the row: both a.jpg rows save the same
// link, and Save writes an empty Image_4 after the last row.
TEST_F(ImageListTest, RepeatedPicturesShareTheirLinkAndMessage) {
    settings.WriteSetting("CFADE", "Image_1", "a.jpg");
    settings.WriteSetting("CFADE", "Link_1", "http://a");
    settings.WriteSetting("CFADE", "Image_2", "b.jpg");
    settings.WriteSetting("CFADE", "StatusMsg_2", "bee");
    settings.WriteSetting("CFADE", "Image_3", "a.jpg");
    ImageListEditor editor = Editor();
    editor.Load(model, settings, "CFADE");
    editor.Save(model, settings, "CFADE");
    EXPECT_EQ(Read("Link_1"), "http://a");
    EXPECT_EQ(Read("Link_3"), "http://a");
    EXPECT_EQ(Read("Link_2"), "");
    EXPECT_EQ(Read("StatusMsg_2"), "bee");
    EXPECT_EQ(Read("Image_4"), "");

    // A new link for the third row shows on the first as well.
    Select(editor, 2);
    model.Get(ids.link).text = "http://new";
    editor.StoreImageLink(model);
    Select(editor, 0);
    EXPECT_EQ(model.Get(ids.link).text, "http://new");
    // b.jpg has a message but no link, so showing it empties the link box.
    Select(editor, 1);
    EXPECT_EQ(model.Get(ids.status).text, "bee");
    EXPECT_EQ(model.Get(ids.link).text, "");
}

TEST_F(ImageListTest, TypedLinkAndMessageCountWhenTheirBoxIsLeft) {
    settings.WriteSetting("CFADE", "Image_1", "a.jpg");
    settings.WriteSetting("CFADE", "Link_1", "http://a");
    settings.WriteSetting("CFADE", "StatusMsg_1", "old");
    settings.WriteSetting("CFADE", "Image_2", "b.jpg");
    ImageListEditor editor = Editor();
    editor.Load(model, settings, "CFADE");
    Select(editor, 0);

    // Typed, not left: showing the picture again brings back what it had.
    model.Get(ids.link).text = "http://typed";
    model.Get(ids.status).text = "typed";
    // Selecting the same row again reloads the stored values and drops text that was typed but not
    // stored.
    Select(editor, 0);
    EXPECT_EQ(model.Get(ids.link).text, "http://a");
    EXPECT_EQ(model.Get(ids.status).text, "old");

    // Leaving one box stores that box only.
    model.Get(ids.link).text = "http://typed";
    model.Get(ids.status).text = "typed";
    // FieldLeft returns true for the editor's link and message boxes and stores only the box it is
    // given.
    EXPECT_TRUE(editor.FieldLeft(model, ids.link));
    editor.Save(model, settings, "CFADE");
    EXPECT_EQ(Read("Link_1"), "http://typed");
    EXPECT_EQ(Read("StatusMsg_1"), "old");
    EXPECT_TRUE(editor.FieldLeft(model, ids.status));
    editor.Save(model, settings, "CFADE");
    EXPECT_EQ(Read("StatusMsg_1"), "typed");
    EXPECT_EQ(Read("Link_2"), "");

    // Other boxes, and lists without links, are none of the editor's.
    EXPECT_FALSE(editor.FieldLeft(model, ids.flip));
    EXPECT_FALSE(editor.FieldLeft(model, kNoControl));
    ImageListEditor cube = Editor({.cubeFaces = true, .links = false});
    EXPECT_FALSE(cube.FieldLeft(model, ids.link));
}

TEST_F(ImageListTest, ShorterListEndsWithAnEmptyImageAndLeavesLaterKeys) {
    for (int n = 1; n <= 5; ++n)
        settings.WriteSetting("CFADE", "Image_" + std::to_string(n), std::to_string(n) + ".jpg");
    ImageListEditor editor = Editor();
    editor.Load(model, settings, "CFADE");
    ASSERT_EQ(Items().size(), 5u);
    Items().resize(3);
    // Saving three of five rows writes an empty Image_4 as the end marker and leaves Image_5 in
    // the file; the next Load stops at Image_4, so Image_5 is never read back.
    editor.Save(model, settings, "CFADE");
    EXPECT_EQ(Read("Image_3"), "3.jpg");
    EXPECT_EQ(Read("Image_4"), "");
    EXPECT_EQ(Read("Image_5"), "5.jpg");
    editor.Load(model, settings, "CFADE");
    EXPECT_EQ(Items().size(), 3u);
}

TEST_F(ImageListTest, FlipModesPerPicture) {
    settings.WriteSetting("CFADE", "Image_1", "a.jpg");
    settings.WriteSetting("CFADE", "Flip_1", "OUT -> up-left");
    settings.WriteSetting("CFADE", "Image_2", "b.jpg");
    // Flip modes are read and written only when the style sets flipModes.
    ImageListEditor editor = Editor({.flipModes = true});
    editor.Load(model, settings, "CFADE");
    Select(editor, 0);
    EXPECT_EQ(model.Get(ids.flip).SelectedText(), "OUT -> up-left");
    editor.Save(model, settings, "CFADE");
    EXPECT_EQ(Read("Flip_2"), "");  // never shown, so never given a mode

    // Showing a picture without a mode gives it the first one.
    Select(editor, 1);
    // "IN -> up-right" is the first entry in BOOKFLIP's list, so it is what a row without a stored
    // mode receives.
    EXPECT_EQ(model.Get(ids.flip).SelectedText(), "IN -> up-right");
    editor.Save(model, settings, "CFADE");
    EXPECT_EQ(Read("Flip_2"), "IN -> up-right");

    // Choosing entry 7 by index and calling StoreFlipMode keeps that entry's text for the selected
    // row, and Save then writes it as Flip_2.
    model.Get(ids.flip).selected = 7;
    editor.StoreFlipMode(model);
    editor.Save(model, settings, "CFADE");
    EXPECT_EQ(Read("Flip_2"), "OUT -> down-righ");
}

TEST_F(ImageListTest, CubeKeepsSixFacesAndOnlyTheLinksItHas) {
    for (int n = 1; n <= 4; ++n)
        settings.WriteSetting("CFADE", "Image_" + std::to_string(n), "f" + std::to_string(n));
    settings.WriteSetting("CFADE", "Link_2", "http://two");
    settings.WriteSetting("CFADE", "Link_5", "kept");
    settings.WriteSetting("CFADE", "Image_7", "seventh");
    ImageListEditor editor = Editor({.cubeFaces = true});
    editor.Load(model, settings, "CFADE");
    // A cube list always has six rows: missing faces become empty strings, and Image_7 is not
    // read.
    EXPECT_EQ(Items(), (Names{"f1", "f2", "f3", "f4", "", ""}));
    // A full cube disables Add, and Count includes the empty faces.
    EXPECT_FALSE(model.Get(ids.add).enabled);
    EXPECT_EQ(editor.Count(model), 6);

    Items()[1] = "f1";  // the second face now shows the first picture
    editor.Save(model, settings, "CFADE");
    EXPECT_EQ(Read("Image_2"), "f1");
    EXPECT_EQ(Read("Image_6"), "");
    EXPECT_EQ(Read("Link_2"), "http://two");  // no link of its own: left as it was
    EXPECT_EQ(Read("Link_5"), "kept");
    EXPECT_EQ(Read("Image_7"), "seventh");  // no end marker
}

TEST_F(ImageListTest, CubeWithoutLinksReadsAndWritesImagesOnly) {
    settings.WriteSetting("CFADE", "Image_1", "f1");
    settings.WriteSetting("CFADE", "Link_1", "http://one");
    ImageListEditor editor = Editor({.cubeFaces = true, .links = false});
    // With links turned off, the cube neither shows Link_1 nor stores typed text, so Save leaves
    // Link_1 unchanged.
    editor.Load(model, settings, "CFADE");
    Select(editor, 0);
    EXPECT_EQ(model.Get(ids.link).text, "");
    model.Get(ids.link).text = "typed";
    editor.StoreImageLink(model);
    editor.Save(model, settings, "CFADE");
    EXPECT_EQ(Read("Link_1"), "http://one");
}

TEST_F(ImageListTest, SeveralPicturesReplaceTheListAndOneIsAppended) {
    ImageListEditor editor = Editor();
    const auto a = Picture("a.jpg", 200, 150);
    const auto b = Picture("b.gif", 200, 150);
    const auto c = Picture("c.jpg", 200, 150);
    // Choosing several files replaces the whole list; the size returned is that of the pictures,
    // 200 x 150, and each file is copied byte for byte into the applet folder.
    EXPECT_EQ(Add(editor, {a, b}), (PictureSize{200, 150}));
    EXPECT_EQ(Items(), (Names{"a.jpg", "b.gif"}));
    EXPECT_EQ(ReadFile(std::filesystem::path(folder) / "b.gif"), GifBytes(200, 150));
    // After adding several files the last new row, index 1, is selected and its remove button and
    // link box are enabled.
    EXPECT_EQ(Selected(), 1);
    EXPECT_TRUE(model.Get(ids.remove).enabled);
    EXPECT_TRUE(model.Get(ids.link).enabled);

    // A single file is appended instead and must match the size of the first picture.
    EXPECT_EQ(Add(editor, {c}), (PictureSize{200, 150}));
    EXPECT_EQ(Items(), (Names{"a.jpg", "b.gif", "c.jpg"}));
    // 200 x 100 differs from the first picture's 200 x 150, so the add is refused with
    // kSameSizeMessage and the list keeps its three rows.
    EXPECT_EQ(Add(editor, {Picture("d.jpg", 200, 100)}), std::nullopt);
    EXPECT_EQ(Shown(), kSameSizeMessage);
    EXPECT_EQ(Items().size(), 3u);

    // Several at once must match the former first picture.
    EXPECT_EQ(Add(editor, {b, a}), (PictureSize{200, 150}));
    EXPECT_EQ(Items(), (Names{"b.gif", "a.jpg"}));

    // The same name again: the search from the second row finds it there.
    Add(editor, {b});
    EXPECT_EQ(Items(), (Names{"b.gif", "a.jpg", "b.gif"}));
    // Row 2 is selected, not row 0, although b.gif also sits in row 0.
    EXPECT_EQ(Selected(), 2);
}

TEST_F(ImageListTest, RefusalsKeepWhatWasAddedAndSkipTheSizes) {
    ImageListEditor editor = Editor();
    const auto a = Picture("a.jpg", 64, 64);
    const auto b = Picture("b.jpg", 64, 64);
    const auto odd = Picture("odd.jpg", 64, 32);
    // Files are checked in order: a and b match at 64 x 64, odd.jpg at 64 x 32 stops the run with
    // a warning, and z.jpg is never reached; the rows already added stay, but no size is returned
    // and nothing is selected.
    EXPECT_EQ(Add(editor, {a, b, odd, Picture("z.jpg", 64, 64)}), std::nullopt);
    EXPECT_EQ(Shown(), kSameSizeMessage);
    EXPECT_EQ(desktop.messages.back().icon, MessageIcon::Exclamation);
    EXPECT_EQ(Items(), (Names{"a.jpg", "b.jpg"}));
    EXPECT_EQ(Selected(), -1);

    // A file the reader refuses ends the run, but what came before counts.
    WriteFile(dir / "pictures" / "broken.jpg", "not a picture");
    // Here b sets the list, broken.jpg stops the run so a is never added, yet b's 64 x 64 is still
    // returned and row 0 is selected.
    EXPECT_EQ(Add(editor, {b, (dir / "pictures" / "broken.jpg").string(), a}),
              (PictureSize{64, 64}));
    EXPECT_EQ(Shown(), kWrongImageFormatMessage);
    EXPECT_EQ(Items(), (Names{"b.jpg"}));
    EXPECT_EQ(Selected(), 0);
}

TEST_F(ImageListTest, AddingNeedsTheFirstPictureAndTheFolder) {
    ImageListEditor editor = Editor();
    // Cancelled: nothing happens.
    EXPECT_EQ(Add(editor, {}), std::nullopt);
    EXPECT_TRUE(desktop.messages.empty());
    ASSERT_EQ(desktop.fileDialogs.size(), 1u);
    // The dialog's first filter offers JPEG and GIF files.
    EXPECT_EQ(desktop.fileDialogs[0].filters[0].description, "Image file (*.jpg; *.gif)");

    // The first picture of the list has gone from the applet folder.
    Items() = {"gone.jpg"};
    // With rows already in the list, the new picture is compared with the first row's file in the
    // applet folder; gone.jpg is not there, so a read error is shown and the list is left
    // untouched.
    EXPECT_EQ(Add(editor, {Picture("a.jpg", 10, 10)}), std::nullopt);
    EXPECT_EQ(Shown(), kImageReadErrorMessage);
    EXPECT_EQ(Items(), Names{"gone.jpg"});

    // The applet folder cannot take the copy.
    Items().clear();
    // Removing the folder makes the copy fail, which shows a Stop message and adds nothing.
    std::filesystem::remove_all(folder);
    EXPECT_EQ(Add(editor, {Picture("a.jpg", 10, 10)}), std::nullopt);
    EXPECT_EQ(Shown(), "Error ! Problem when copying file in applet directory");
    EXPECT_EQ(desktop.messages.back().icon, MessageIcon::Stop);
    EXPECT_TRUE(Items().empty());
}

TEST_F(ImageListTest, CubeFacesAreSquareAndAtMostSix) {
    ImageListEditor editor = Editor({.cubeFaces = true});
    // A 100 x 100 face is refused with kCubeFaceSizeMessage, while the 128 x 128 and 256 x 256
    // faces below are accepted.
    EXPECT_EQ(Add(editor, {Picture("big.jpg", 100, 100)}), std::nullopt);
    EXPECT_EQ(Shown(), kCubeFaceSizeMessage);

    std::vector<std::string> seven;
    for (int n = 1; n <= 7; ++n)
        seven.push_back(Picture("f" + std::to_string(n) + ".jpg", 128, 128));
    // Six of the seven files fill the cube, the seventh is refused with kMaxSixMessage, nothing is
    // returned, and Add is disabled.
    EXPECT_EQ(Add(editor, seven), std::nullopt);
    EXPECT_EQ(Shown(), kMaxSixMessage);
    EXPECT_EQ(Items().size(), 6u);
    EXPECT_FALSE(model.Get(ids.add).enabled);

    // Removing a face enables Add again, and the new face is appended at the end rather than put
    // back into the freed row.
    Select(editor, 3);
    editor.RemoveImage(model);
    EXPECT_TRUE(model.Get(ids.add).enabled);
    EXPECT_EQ(Add(editor, {Picture("g.jpg", 128, 128)}), (PictureSize{128, 128}));
    EXPECT_FALSE(model.Get(ids.add).enabled);
    EXPECT_EQ(Items().back(), "g.jpg");

    // 256 x 256 faces are fine as long as all faces agree.
    ImageListEditor other = Editor({.cubeFaces = true});
    // A fresh editor over an emptied list accepts 256 x 256, since there is no first face to
    // match.
    Items().clear();
    EXPECT_EQ(Add(other, {Picture("h.jpg", 256, 256)}), (PictureSize{256, 256}));
}

TEST_F(ImageListTest, MovingAndRemovingKeepTheSelection) {
    ImageListEditor editor = Editor();
    Items() = {"a", "b", "c"};
    // With nothing selected, the boxes and the move and remove buttons are disabled and moving
    // does nothing.
    editor.ShowSelectedImage(model);
    for (ControlId id : {ids.link, ids.status, ids.moveUp, ids.moveDown, ids.remove})
        EXPECT_FALSE(model.Get(id).enabled);
    editor.MoveImageUp(model);  // nothing selected
    EXPECT_EQ(Items(), (Names{"a", "b", "c"}));

    Select(editor, 0);
    // Moving the first row up or the last row down changes nothing; moving down swaps with the
    // next row, and the selection follows the picture.
    editor.MoveImageUp(model);
    EXPECT_EQ(Selected(), 0);
    editor.MoveImageDown(model);
    EXPECT_EQ(Items(), (Names{"b", "a", "c"}));
    EXPECT_EQ(Selected(), 1);
    Select(editor, 2);
    editor.MoveImageDown(model);
    EXPECT_EQ(Items(), (Names{"b", "a", "c"}));

    model.Get(ids.link).text = "http://c";
    editor.StoreImageLink(model);
    editor.RemoveImage(model);  // the last row: the new last one is selected
    EXPECT_EQ(Items(), (Names{"b", "a"}));
    EXPECT_EQ(Selected(), 1);
    Select(editor, 0);
    // Removing row 0 keeps row 0 selected, which now holds the next picture.
    editor.RemoveImage(model);
    EXPECT_EQ(Selected(), 0);
    editor.RemoveImage(model);
    EXPECT_TRUE(Items().empty());
    EXPECT_FALSE(model.Get(ids.remove).enabled);

    // An emptied list forgets the links.
    Items() = {"c"};
    Select(editor, 0);
    // The link stored for c before it was removed is not brought back when c is listed again.
    EXPECT_EQ(model.Get(ids.link).text, "");
}

TEST_F(ImageListTest, FirstImageSizeIsReadSilently) {
    ImageListEditor editor = Editor();
    // FirstImageSize looks only at row 0 in the folder: it gives nothing for an empty list, a
    // missing file or an empty name, gives 300 x 20 once a.jpg exists, and never shows a message.
    EXPECT_EQ(editor.FirstImageSize(model, folder), std::nullopt);
    Items() = {"a.jpg", "b.jpg"};
    EXPECT_EQ(editor.FirstImageSize(model, folder), std::nullopt);
    InFolder("a.jpg", 300, 20);
    EXPECT_EQ(editor.FirstImageSize(model, folder), (PictureSize{300, 20}));
    Items() = {""};
    EXPECT_EQ(editor.FirstImageSize(model, folder), std::nullopt);
    EXPECT_TRUE(desktop.messages.empty());
}

TEST(MosaicSizeTest, GrowsWhereTheTilesReachOut) {
    struct Case {
        const char* name;
        PictureSize picture;
        int tilesWide;
        int tilesHigh;
        PictureSize expected;
    } cases[] = {
        // ceiling(50 - 25600 / 412) = -12: 100 + 2 * 13
        {"one tile", {100, 100}, 1, 1, {126, 126}},
        {"no tiles count as one", {100, 100}, 0, 0, {126, 126}},
        {"small pictures", {200, 140}, 8, 6, {208, 150}},
        {"shipped mosaic", {480, 300}, 8, 6, {518, 356}},
        // A height of 512 or more per tile: the tiles never reach out sideways.
        {"tall picture", {100, 600}, 1, 1, {100, 746}},
        {"divisor zero", {100, 512}, 1, 1, {100, 638}},
        {"empty picture", {0, 0}, 4, 4, {0, 0}},
    };
    // SCOPED_TRACE labels a failing expectation with the case's name.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MosaicSize(c.picture, c.tilesWide, c.tilesHigh), c.expected);
    }
    // Close to the limit the border is huge but stays a number.
    const PictureSize near = MosaicSize({100000, 511}, 1, 1);
    EXPECT_GT(near.width, 100000);
    EXPECT_LE(near.width, 1'000'000'000);
}

}  // namespace
}  // namespace velk
