// WARP, a picture twisted into a breathing spiral: its page, its markup and its files.

#include "core/catalog/applets/shared_rows.h"

namespace velk::applets {

namespace {

// clang-format off
constexpr std::string_view kRange2000 = "Error ! The parameter range is -2000...2000";
// Used for add1 and add2, whose boxes take digits only and hold two characters, enough for 25. The
// -2000...2000 boxes have no Digits() and hold five characters, which leaves room for a minus
// sign: "-2000" is exactly five.
constexpr std::string_view kRange0to25 = "Error ! The parameter range is 0...25";

// ---------------------------------------------------------------- WARP page
constexpr FieldRow kWarpFields[] = {
    Group("size", "Size", {}, 1).Span(2),
    Group("spiral", "Spiral", {}, 2).Span(4),
    Group("breath", "Breath", {}, 3).Span(4),
    ImageBox("Image", "ImageFile", 0),
    ImageBrowse(0),
    WidthBox("size", 0, 4),
    HeightBox("size", 0, 4),
    List("res", "Resolution", k1to8, {}, 1).Item("Res", "1").Tip("Applet resolution"),
    List("mode", "Mode", k1to3, {}, 1).Item("WarpMode", "1").Tip("Distortion parameter"),
    Edit("start1", "Start", "spiral", 0).Text("WStart1").Max(5).Tip("Spiral parameter (-2000...2000)"),
    Edit("add1", "Add", "spiral", 0).Text("WAdd1").Digits().Max(2).Tip("Spiral parameter (0...25)"),
    Edit("min1", "Min", "spiral", 0).Text("WMin1").Max(5).Tip("Spiral parameter (-2000...2000)"),
    Edit("max1", "Max", "spiral", 0).Text("WMax1").Max(5).Tip("Spiral parameter (-2000...2000)"),
    Edit("start2", "Start", "breath", 0).Text("WStart2").Max(5).Tip("Breath parameter (-2000...2000)"),
    Edit("add2", "Add", "breath", 0).Text("WAdd2").Digits().Max(2).Tip("Breath parameter (0...25)"),
    Edit("min2", "Min", "breath", 0).Text("WMin2").Max(5).Tip("Breath parameter (-2000...2000)"),
    Edit("max2", "Max", "breath", 0).Text("WMax2").Max(5).Tip("Breath parameter (-2000...2000)"),
    TextscrollSwitch(4),
};
// The image must be set, and all eight spiral and breath values are checked against their ranges.
// The res and mode lists are not checked.
constexpr CheckRow kWarpChecks[] = {
    Required("image"),
    IntRange("start1", -2000, 2000, kRange2000),
    IntRange("add1", 0, 25, kRange0to25),
    IntRange("min1", -2000, 2000, kRange2000),
    IntRange("max1", -2000, 2000, kRange2000),
    IntRange("start2", -2000, 2000, kRange2000),
    IntRange("add2", 0, 25, kRange0to25),
    IntRange("min2", -2000, 2000, kRange2000),
    IntRange("max2", -2000, 2000, kRange2000),
};
// A positional rule: the "browse" button fills "image" using PickerSize::PowersOfTwo and
// kPowersOfTwo. This matches the description's demand that each side be a power of two, such as 32
// by 64.
constexpr PickerRule kWarpPickers[] = {{"browse", "image", PickerSize::PowersOfTwo, kPowersOfTwo}};
// Joins fields, checks and the picker. No enable rules or page code are given.
constexpr PageTable kWarpPage{.fields = kWarpFields, .checks = kWarpChecks,
                              .pickers = kWarpPickers};

// A single page of kind PageKind::Warp, pointing at the table above.
constexpr OwnPage kPages[] = {{PageKind::Warp, "WARP page", &kWarpPage}};

// ---------------------------------------------------------------- markup
constexpr ParamRow kParams[] = {
    Param("res",      "Res"),
    Param("image",    "ImageFile"),
    Param("w1start",  "WStart1"),
    Param("w2start",  "WStart2"),
    Param("wadd1",    "WAdd1"),
    Param("wadd2",    "WAdd2"),
    Param("w1min",    "WMin1"),
    Param("w1max",    "WMax1"),
    Param("w2min",    "WMin2"),
    Param("w2max",    "WMax2"),
    Param("warpmode", "WarpMode"),
};

// ---------------------------------------------------------------- publishing
constexpr CopyItem kFiles[] = {File("fxwarp.class"), FileOf("ImageFile")};
// clang-format on

}  // namespace

// kFiles copies fxwarp.class and the picture under ImageFile, the same key the image parameter
// writes. The box keys end in the group number, WStart1 for the spiral and WStart2 for the breath.
// The parameter names put the number after the w, as w1start, except for wadd1 and wadd2, which
// put it at the end.
constexpr AppletInfo kWarp{
    .key = "WARP",
    .folder = "warp",
    .mainClass = "fxwarp.class",
    .demoPage = "fxwarp.html",
    .scrollText = "warpscr.txt",
    .description =
        "This applet creates a warp/spiraling effect on any GIF/JPG image. The image must be sized "
        "to equal a power of 2 (64 X 64 pixels, 32 X 64 pixels,128 X 128 ...). You can get a "
        "\"breathing image\" effect by changing the parameters.",
    .pages = kPages,
    .markup = {.params = kParams},
    .files = kFiles,
};

}  // namespace velk::applets
