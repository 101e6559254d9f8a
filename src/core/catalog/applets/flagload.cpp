// FLAGLOAD, a waving flag painted from a picture of 50 x 33 pixels: its page, its
// markup and its files.

#include "core/catalog/applets/shared_rows.h"

namespace velk::applets {

namespace {

// clang-format off
// ---------------------------------------------------------------- FLAGLOAD page
constexpr FieldRow kFlagloadFields[] = {
    Group("size", "Size", {}, 1).Span(2),
    ImageBox("Image (size 50*33)", "FlagLoad", 0),
    ImageBrowse(0),
    Edit("width", "Width", "size", 0).Digits().Flags(kReadOnly).Tip("Applet's x size ").Role(FieldRole::Width),
    Edit("height", "Height", "size", 0).Digits().Flags(kReadOnly).Tip("Applet's y size ").Role(FieldRole::Height),
    List("res", "Resolution", k1to8, {}, 1).Flags(kSorted).Item("FlagRes", "1").Tip("Resolution of applet/image"),
    List("pattern", "Pattern", kFlagPatterns, {}, 2).Item("FlagPattern", "Triple dots dithered 2").Tip("Style of painting").Span(2),
    Edit("speed", "Speed", {}, 2).Text("WindSpeed").Digits().Max(3).Tip("Speed of effect (1..8)"),
    List("wind", "Wind", k0to20, {}, 3).Item("Wind", "8").Tip("Metereologic situation (0=no waving...20=uragan)"),
    List("curve", "Curve", k1to5, {}, 3).Item("Curve", "3").Tip("Pertubation intensity"),
    BackgroundColour({}, 4),
    TextscrollSwitch(5),
};
// The browse picker writes into the same "image" field this check names, so the check fails until
// a picture has been picked. The speed range begins at 1 and ends far above any typed value, which
// leaves the lower bound as the working test. A failure reports kEmptyFieldMessage, the same text
// an empty field gets.
constexpr CheckRow kFlagloadChecks[] = {
    Required("image"),
    // A speed of 0 (or no number) counts as missing.
    IntRangeLoose("speed", 1, 1'000'000'000L, kEmptyFieldMessage),
};
// The applet's size follows the flag size rule, not the picture: picking
// only checks the picture's size.
constexpr PickerRule kFlagloadPickers[] = {
    {.button = "browse", .nameField = "image", .size = PickerSize::Exact,
     .message = "Error ! The image size must be 50*33", .exactWidth = 50, .exactHeight = 33},
};
// Checks, pickers and PageCode::Flag are set, but there is no rescale rule. Per the comment above,
// the size comes from the flag size rule tied to that code, which is shared with the FLAG page,
// rather than from the picture.
constexpr PageTable kFlagloadPage{.fields = kFlagloadFields, .checks = kFlagloadChecks,
                                  .pickers = kFlagloadPickers, .code = PageCode::Flag};

// PageKind::Flagload keeps this page apart from FLAG's, even though the two pages share one
// PageCode.
constexpr OwnPage kPages[] = {{PageKind::Flagload, "FLAGLOAD page", &kFlagloadPage}};

// ---------------------------------------------------------------- markup
constexpr ParamRow kParams[] = {
    Param         ("res",      "FlagRes"),
    Param         ("backR",    "BackColorR"),
    Param         ("backG",    "BackColorG"),
    Param         ("backB",    "BackColorB"),
    WordIndexParam("pattern",  "FlagPattern", kFlagPatterns),
    Param         ("speed",    "WindSpeed"),
    Param         ("curve",    "Curve"),
    Param         ("wind",     "Wind"),
    Param         ("flagload", "FlagLoad"),
};

// ---------------------------------------------------------------- publishing
constexpr CopyItem kFiles[] = {File("fxflagload.class"), FileOf("FlagLoad")};
// clang-format on

}  // namespace

// FileOf copies whatever file the FlagLoad key names, next to the class file. The same key is
// filled by the image box and written by the flagload parameter. Unlike FLAG, no infoText is set,
// and the tag size follows TagSize::Flag as in FLAG.
constexpr AppletInfo kFlagload{
    .key = "FLAGLOAD",
    .folder = "flagload",
    .mainClass = "fxflagload.class",
    .demoPage = "fxflagload.html",
    .scrollText = "flaglscr.txt",
    .description =
        "This applet can generate an animated waving flag in real time using your own GIF/JPG flag "
        "sized to 50 X 33.",
    .pages = kPages,
    .markup = {.size = TagSize::Flag, .params = kParams},
    .files = kFiles,
};

}  // namespace velk::applets
