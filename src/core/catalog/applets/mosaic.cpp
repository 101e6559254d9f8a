// MOSAIC, tiles that turn over to show the next picture: its page, its markup and its files.

#include "core/catalog/applets/shared_rows.h"

namespace velk::applets {

namespace {

// clang-format off
// ---------------------------------------------------------------- MOSAIC page
constexpr auto kMosaicFields = WithPictureList(std::array{
    Group("images", "Images", {}, 0).Span(3),
    Group("options", {}, {}, 0).Span(2),
    Group("size", "Size", "options", 0),
    Group("tiles", "Tiles", "options", 2),
    WidthBox("size", 0, 0).Flags(kReadOnly),
    HeightBox("size", 1, 0).Flags(kReadOnly),
    Resolution("options", 1),
}, std::array{
    Edit("tilesWidth", "Width", "tiles", 0).Text("TilesWidth").Digits().Max(4).Tip("Tiles width (change applet horizontal size)"),
    Edit("tilesHeight", "Height", "tiles", 1).Text("TilesHeight").Digits().Max(4).Tip("Tiles heigth (change applet vertical size)"),
    Edit("tilesSteps", "Steps", "tiles", 2).Text("TilesSteps").Digits().Max(2).Tip("Rotation speed of tiles (8..32)"),
    Edit("pause", "Pause (ms)", "options", 3).Text("Pause").Max(6).Tip(kHoldTime),
    BackgroundColour("options", 4),
    Check("backImage", "Background image", {}, 1).Optional("BackImage", "backImagePath").Tip("Enable/disable background image"),
    Edit("backImagePath", {}, {}, 1).Flags(kDisabled).Max(kPathLength).Tip("Background image path").Span(3),
    Button("backBrowse", "Browse...", {}, 1).Flags(kDisabled).Tip("Browse for background image"),
});
// "add" is the Add... button from kPictureListControls, which WithPictureList places between this
// page's own rows. The tile-size rows are custom checks whose messages tie the maximum to a third
// of the image size; a 300-pixel-wide image allows at most 100. tilesSteps has Max(2), which
// admits up to 99, and its IntRange narrows that to 8..32. The path row applies only under
// When::Enabled.
constexpr CheckRow kMosaicChecks[] = {
    CustomCheck("add", kAtLeastTwoPicturesMessage),
    Required("pause"),
    CustomCheck("tilesWidth", "Error ! The minimum value is 1 and maximum value must be image width/3"),
    CustomCheck("tilesHeight", "Error ! The minimum value is 1 and maximum value must be image height/3"),
    IntRange("tilesSteps", 8, 32, "Error ! The parameter range is 8...32"),
    Required("backImagePath").If(When::Enabled),
};
// backImagePath and backBrowse both start with kDisabled in the field table. These rules tie each
// of them to the backImage box being checked, and only the first rule carries the extra true.
constexpr EnableRule kMosaicEnables[] = {
    {"backImage", EnableWhen::Checked, "backImagePath", true},
    {"backImage", EnableWhen::Checked, "backBrowse"},
};
// backBrowse fills backImagePath, and the size rule reads the "res" field named in .other. By
// kBackgroundSize, a 400x300 applet at resolution 2 needs a 200x150 picture.
constexpr PickerRule kMosaicPickers[] = {
    {.button = "backBrowse", .nameField = "backImagePath", .size = PickerSize::SizeByResolution,
     .message = kBackgroundSize, .other = "res"},
};
// The rescale entry names "res", "width" and "height", while the width and height boxes are
// kReadOnly on this page.
constexpr PageTable kMosaicPage{.fields = kMosaicFields, .checks = kMosaicChecks,
                                .enables = kMosaicEnables, .pickers = kMosaicPickers,
                                .rescale = {"res", "width", "height"}, .code = PageCode::Mosaic};

// The single entry links PageKind::Mosaic to kMosaicPage.
constexpr OwnPage kPages[] = {{PageKind::Mosaic, "MOSAIC page", &kMosaicPage}};

// ---------------------------------------------------------------- markup
constexpr ParamRow kParams[] = {
    Param    ("res",         "Res"),
    kImageEntries,
    Param    ("pause",       "Pause"),
    Param    ("tileswidth",  "TilesWidth"),
    Param    ("tilesheight", "TilesHeight"),
    Param    ("tilesteps",   "TilesSteps"),
    ParamOrNo("backimage",   "BackImage"),
    Param    ("backr",       "BackColorR"),
    Param    ("backg",       "BackColorG"),
    Param    ("backb",       "BackColorB"),
};

// ---------------------------------------------------------------- publishing
constexpr CopyItem kFiles[] = {File("fxmosaic.class"), kImageListFiles, FileOfUnlessNo("BackImage")};
// clang-format on

}  // namespace

// Among these files, only MOSAIC sets linksPerPicture, which matches the link and status boxes of
// the picture list. BackImage appears as ParamOrNo in the markup and as FileOfUnlessNo in kFiles,
// so both must use the same key.
constexpr AppletInfo kMosaic{
    .key = "MOSAIC",
    .folder = "mosaic",
    .mainClass = "fxmosaic.class",
    .demoPage = "fxmosaic.html",
    .description =
        "This applet can execute a tiling transition among any identically sized GIF or JPG "
        "images.",
    .pages = kPages,
    .markup = {.params = kParams},
    .files = kFiles,
    .linksPerPicture = true,
};

}  // namespace velk::applets
