// WATER, a picture under water, with drops falling on it: its page, its markup and its files.

#include "core/catalog/applets/shared_rows.h"

namespace velk::applets {

namespace {

// clang-format off
// ---------------------------------------------------------------- WATER page
constexpr FieldRow kWaterFields[] = {
    Group("size", "Size", {}, 1).Span(2),
    Group("rain", "Rain", {}, 3).Span(2),
    Group("squareRain", "Square rain", {}, 3).Span(2),
    Group("fixed", {}, {}, 4).Span(4),
    ImageBox("Image", "ImageFile", 0),
    ImageBrowse(0),
    // Filled from the picked image and the resolution.
    WidthBox("size", 0, 0).Flags(kReadOnly),
    HeightBox("size", 0, 0).Flags(kReadOnly),
    Resolution({}, 1),
    Check("autodesign", "Autodesign", {}, 2).YesNo("Autodisign").Tip("Enable/disable automatic slideshow effects"),
    List("density", "Fluid density", k2to6, {}, 1).Flags(kSorted).Item("FluidDensity", "4").Tip("Density of fluid"),
    Edit("rainSize", "Size", "rain", 0).Text("RSize").Digits().Max(3).Tip("Drops size (0..128, 0 disabled)"),
    Edit("rainFactor", "Factor", "rain", 0).Text("RFactor").Digits().Max(3).Tip("Drops frequency"),
    Edit("squareSize", "Size", "squareRain", 0).Text("SRSize").Digits().Max(3).Tip("Drops size (0..4, 0 disabled)"),
    Edit("squareFactor", "Factor", "squareRain", 0).Text("SRFactor").Digits().Max(3).Tip("Drops frequency"),
    Check("fixDrops", "Fix drops", "fixed", 0).YesNo("FixDropValue").Tip("Enable/disable fix drops"),
    Edit("fixX", "X", "fixed", 0).Text("FixDropX").Digits().Max(4).Tip("X coord of fixed drops"),
    Edit("fixY", "Y", "fixed", 0).Text("FixDropY").Digits().Max(4).Tip("Y coord of fixed drops"),
    Edit("fixSize", "Size", "fixed", 0).Text("FixDropS").Digits().Max(4).Tip("Size of fixed drops"),
    Edit("fixFactor", "Factor", "fixed", 0).Text("FixDropF").Digits().Max(4).Tip("Factor of fixed drops"),
    List("fish", "Fish number", k0to2, {}, 2).Flags(kSorted).Item("NFish", "0").Tip("Fish number"),
    Check("cross", "Cross", {}, 5).YesNo("Cross").Tip("Enable/disable cross effect"),
    Edit("crossFactor", "Factor", {}, 5).Text("CrossFact").Digits().Max(5).Tip("Timer between one cross and another"),
    Check("light", "Light", {}, 5).YesNo("Light").Tip("Enable/disable light shade effect"),
    TextscrollSwitch(6),
};
// Run when the page is left. The cross factor check has its own message in place of the usual
// empty-field one, and it applies even while "Cross" is unticked and its box is disabled. The four
// fixed-drop checks apply only while their boxes are enabled, which is while "Fix drops" is
// ticked.
constexpr CheckRow kWaterChecks[] = {
    // The rain boxes count also while "Autodesign" disables them.
    Required("rainSize"), Required("rainFactor"), Required("squareSize"), Required("squareFactor"),
    {.kind = CheckKind::Required, .field = "crossFactor", .message = "Cross factor can't be null"},
    Required("fixX").If(When::Enabled), Required("fixY").If(When::Enabled),
    Required("fixSize").If(When::Enabled), Required("fixFactor").If(When::Enabled),
};
// Ticking "Autodesign" disables the rain boxes and the fish list without clearing them, so their
// values are still saved. Unticking "Fix drops" disables its four boxes and writes "0" into each,
// so FixDropX, FixDropY, FixDropS and FixDropF are stored as "0". Unticking "Cross" only disables
// its factor.
constexpr EnableRule kWaterEnables[] = {
    {"autodesign", EnableWhen::Unchecked, "rainSize"},
    {"autodesign", EnableWhen::Unchecked, "rainFactor"},
    {"autodesign", EnableWhen::Unchecked, "squareSize"},
    {"autodesign", EnableWhen::Unchecked, "squareFactor"},
    {"autodesign", EnableWhen::Unchecked, "fish"},
    // Switched-off fixed drops are stored as zeros.
    {"fixDrops", EnableWhen::Checked, "fixX", true, "0"},
    {"fixDrops", EnableWhen::Checked, "fixY", true, "0"},
    {"fixDrops", EnableWhen::Checked, "fixSize", true, "0"},
    {"fixDrops", EnableWhen::Checked, "fixFactor", true, "0"},
    {"cross", EnableWhen::Checked, "crossFactor"},
};
// The "browse" button picks a picture, copies it into the applet folder and puts its bare name
// into "image". SetSize then fills Width and Height from the picture and applies the resolution,
// which is why those two boxes are read-only.
constexpr PickerRule kWaterPickers[] = {{"browse", "image", PickerSize::SetSize}};
// Choosing another "res" rescales "width" and "height". The height is not kept even, the keys live
// in the applet's section, and the page runs no code of its own.
constexpr PageTable kWaterPage{.fields = kWaterFields, .checks = kWaterChecks,
                               .enables = kWaterEnables, .pickers = kWaterPickers,
                               .rescale = {"res", "width", "height"}};

// The applet's single own page, which pairs PageKind::Water with the name "WATER page" and this
// table.
constexpr OwnPage kPages[] = {{PageKind::Water, "WATER page", &kWaterPage}};

// ---------------------------------------------------------------- markup
constexpr ParamRow kParams[] = {
    Param("res",         "Res"),
    Param("image",       "ImageFile"),
    Param("light",       "Light"),
    Param("autodesign",  "Autodisign"),
    Param("density",     "FluidDensity"),
    Param("fishnum",     "NFish"),
    Param("cross",       "Cross"),
    Param("crossfactor", "CrossFact"),
    Param("rainsize",    "RSize"),
    Param("rainfactor",  "RFactor"),
    Param("srainsize",   "SRSize"),
    Param("srainfactor", "SRFactor"),
    Param("fixdrop",     "FixDropValue"),
    Param("fixdropX",    "FixDropX"),
    Param("fixdropY",    "FixDropY"),
    Param("fixdropS",    "FixDropS"),
    Param("fixdropF",    "FixDropF"),
};

// ---------------------------------------------------------------- publishing
constexpr CopyItem kFiles[] = {File("fxwater.class"), FileOf("ImageFile")};
// clang-format on

}  // namespace

// The markup writes kParams in order, each quoted and verbatim. "autodesign" reads the same
// "Autodisign" key that the check box saves, so the two stay in step. Publishing copies
// fxwater.class and then the file named by ImageFile, with no test on its value.
constexpr AppletInfo kWater{
    .key = "WATER",
    .folder = "water",
    .mainClass = "fxwater.class",
    .demoPage = "fxwater.html",
    .scrollText = "waterscr.txt",
    .infoText = "fxwater.txt",
    .description =
        "This applet makes any GIF/JPG image appear in clear \"liquid\" form, with drops falling "
        "on the image in an increasing tempo.",
    .pages = kPages,
    .markup = {.params = kParams},
    .files = kFiles,
};

}  // namespace velk::applets
