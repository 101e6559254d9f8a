// LENS, a lens moving over a picture: its page, its markup and its files.

#include "core/catalog/applets/shared_rows.h"

namespace velk::applets {

namespace {

// clang-format off
// ---------------------------------------------------------------- LENS page
constexpr FieldRow kLensFields[] = {
    Group("size", "Size", {}, 1).Span(2),
    Group("distortion", {}, {}, 4).Span(4),
    ImageFileBox(0),
    FileBrowse(0),
    // The picture's own size: the lens has no resolution.
    WidthBox("size", 0, 0).Flags(kReadOnly),
    HeightBox("size", 0, 0).Flags(kReadOnly),
    Edit("lensWidth", "Lens width", {}, 2).Text("LensWidth").Digits().Max(4).Tip("Lens width (suggested: 45)"),
    Edit("zoom", "Zoom factor", {}, 2).Text("ZoomFactor").Digits().Max(2).Tip("Ability of zooming of the lens (0 .. 35)"),
    List("xSpeed", "X Speed", k0to8, {}, 3).Item("XSpeed", "2").Tip("Horizontal speed of automatic movement"),
    List("ySpeed", "Y Speed", k0to8, {}, 3).Item("YSpeed", "1").Tip("Vertical speed of automatic movement"),
    Check("interactive", "Interactive mode", {}, 1).YesNo("Interactive").Tip("Enable/disable interactive mode"),
    Check("distort", "Distortion", "distortion", 0).YesNo("Distorsion").Tip("Enable/disable distortion effect"),
    List("diagonal", "Diagonal", k5to20, "distortion", 0).Item("DiagDist", "10").Tip("Diagonal distortion"),
    Edit("xy", "XY", "distortion", 0).Text("XYDist").Max(3).Tip("Nightmare distortion (-40 .. 40)"),
};
// The image is checked first. lensWidth must then be present and pass a custom rule, which per its
// comment allows at most half the smaller side, so a 200 by 120 picture allows a lens of at most
// 60. Zoom and xy use fixed ranges with their own messages. Like the other signed edits, xy lacks
// Digits() so a minus sign can be typed.
constexpr CheckRow kLensChecks[] = {
    Required("image"),
    Required("lensWidth"),
    CustomCheck("lensWidth"),  // at most half the smaller side
    IntRange("zoom", 0, 30, "Error ! The zoom factor range is 0...30"),
    IntRange("xy", -40, 40, "Error ! The xy distortion range is -40...+40"),
};
// Unchecking distortion disables both of its settings, the diagonal list and the xy edit.
constexpr EnableRule kLensEnables[] = {
    {"distort", EnableWhen::Checked, "diagonal"},
    {"distort", EnableWhen::Checked, "xy"},
};
// Browsing sets the read-only size boxes to the picture's own size, since this page has no
// resolution.
constexpr PickerRule kLensPickers[] = {
    {.button = "browse", .nameField = "image", .size = PickerSize::SetSize, .nameBeforeCopy = true},
};
// LENS is the only page in the group with both a CustomCheck and its own PageCode.
constexpr PageTable kLensPage{.fields = kLensFields, .checks = kLensChecks,
                              .enables = kLensEnables, .pickers = kLensPickers,
                              .code = PageCode::Lens};

// The one page entry links PageKind::Lens to its title and kLensPage.
constexpr OwnPage kPages[] = {{PageKind::Lens, "LENS page", &kLensPage}};

// ---------------------------------------------------------------- markup
constexpr ParamRow kParams[] = {
    Param("image",       "ImageFile"),
    Param("lenswidth",   "LensWidth"),
    Param("distdval",    "DiagDist"),
    Param("distoxy",     "XYDist"),
    Param("zoomfactor",  "ZoomFactor"),
    Param("interactive", "Interactive"),
    Param("distort",     "Distorsion"),
    Param("spdx",        "XSpeed"),
    Param("spdy",        "YSpeed"),
};

// ---------------------------------------------------------------- publishing
constexpr CopyItem kFiles[] = {File("fxlens.class"), FileOf("ImageFile")};
// clang-format on

}  // namespace

// No scrollText is set, and the field table has no TextscrollSwitch, unlike every other applet in
// the group. FileOf("ImageFile") copies the picked picture next to the class file.
constexpr AppletInfo kLens{
    .key = "LENS",
    .folder = "lens",
    .mainClass = "fxlens.class",
    .demoPage = "fxlens.html",
    .description = "This applet can simulate a lens moving over any GIF or JPG image.",
    .pages = kPages,
    .markup = {.params = kParams},
    .files = kFiles,
};

}  // namespace velk::applets
