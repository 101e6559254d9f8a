// BOOKFLIP, pictures turned over like the pages of a book: its page, its markup and its files.

#include "core/catalog/applets/shared_rows.h"

namespace velk::applets {

namespace {

// clang-format off
// The flip modes, numbered from 0 in the markup. The last is cut to 16
// characters, as the applet's list has it.
constexpr std::string_view kFlipModes[] = {
    "IN -> up-right",   "IN -> down-right", "IN -> down-left", "IN -> up-left",
    "OUT -> down-left", "OUT -> up-left",   "OUT -> up-right", "OUT -> down-righ"};
// ---------------------------------------------------------------- BOOKFLIP page
constexpr auto kBookflipFields = WithPictureList(std::array{
    Group("images", "Images", {}, 0).Span(3),
    Group("options", {}, {}, 0).Span(2),
    Group("size", "Size", "options", 0),
    WidthBox("size", 0, 0).Flags(kReadOnly),
    HeightBox("size", 1, 0).Flags(kReadOnly),
    Resolution("options", 1),
}, std::array{
    List("flip", "Flip mode for selected image", kFlipModes, "images", 5).Tip("Flip effect"),
    Edit("frameSpeed", "Frame speed", "options", 2).Text("FrameSpeed").Digits().Max(3).Tip("Speed of fade between images (1..128)"),
    Edit("pause", "Pause (ms)", "options", 3).Text("Pause").Max(6).Tip(kHoldTime),
    Edit("extraHeight", "Extra height", "options", 4).Text("ExtraH").Digits().Max(4).Tip("Extra height"),
    List("flipCurve", "Flip curve", k1to10, "options", 5).Item("FlipCurve", "2").Tip("Flip curve (1 .. 10)"),
    List("shading", "Shading", k0to4, "options", 6).Item("Shading", "0").Tip("Shading (0 .. 4)"),
    BackgroundColour("options", 7),
});
// The add check reports kAtLeastTwoPicturesMessage. frameSpeed must fall in 1..255, so 128 passes
// and 300 fails with kSpeedRange. pause and extraHeight only need to be filled in.
constexpr CheckRow kBookflipChecks[] = {
    CustomCheck("add", kAtLeastTwoPicturesMessage),
    IntRangeLoose("frameSpeed", 1, 255, kSpeedRange),
    Required("pause"),
    Required("extraHeight"),
};
// The background colour control stays enabled only while extraHeight holds a non-zero integer: 0
// disables it and 20 enables it.
constexpr EnableRule kBookflipEnables[] = {
    {"extraHeight", EnableWhen::NonZeroInt, "backColour"},
};
// rescale names the res list and the two read-only size boxes, and code selects PageCode::BookFlip
// on top of the shared picture list built by WithPictureList.
constexpr PageTable kBookflipPage{.fields = kBookflipFields, .checks = kBookflipChecks,
                                  .enables = kBookflipEnables,
                                  .rescale = {"res", "width", "height"},
                                  .code = PageCode::BookFlip};

// The applet has one page, linking PageKind::Bookflip and its title to kBookflipPage.
constexpr OwnPage kPages[] = {{PageKind::Bookflip, "BOOKFLIP page", &kBookflipPage}};

// ---------------------------------------------------------------- markup
constexpr ParamRow kParams[] = {
    Param("res",       "Res"),
    kImageEntries,
    Param("speed",     "FrameSpeed"),
    Param("pause",     "Pause"),
    Param("extrah",    "ExtraH"),
    Param("flipcurve", "FlipCurve"),
    Param("shading",   "Shading"),
    Param("backR",     "BackColorR"),
    Param("backG",     "BackColorG"),
    Param("backB",     "BackColorB"),
};

// ---------------------------------------------------------------- publishing
constexpr CopyItem kFiles[] = {File("fxbookflip.class"), kImageListFiles};
// clang-format on

}  // namespace

// entries.flipWords passes kFlipModes to the markup, and the flip list on the page uses the same
// table. The word written for a picture's flip mode therefore comes from the same position that
// was picked, from 0 for the first entry to 7 for the cut eighth. Reordering or renaming
// kFlipModes changes the page and the markup together. linksPerPicture is set and linkSwitchUnused
// is not.
constexpr AppletInfo kBookflip{
    .key = "BOOKFLIP",
    .folder = "bookflip",
    .mainClass = "fxbookflip.class",
    .demoPage = "fxbookflip.html",
    .description =
        "This applet can execute a \"book flip\" transition between any identically sized GIF or "
        "JPG images. ",
    .pages = kPages,
    .markup = {.params = kParams, .entries = {.flipWords = kFlipModes}},
    .files = kFiles,
    .linksPerPicture = true,
};

}  // namespace velk::applets
