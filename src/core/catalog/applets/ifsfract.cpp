// IFSFRACT, a morphing fractal tree: its page, its markup and its files.

#include "core/catalog/applets/shared_rows.h"

namespace velk::applets {

namespace {

// clang-format off
// ---------------------------------------------------------------- IFSFRACT page
constexpr FieldRow kIfsfractFields[] = {
    Group("size", "Size", {}, 0).Span(2),
    WidthBox("size", 0, 0),
    HeightBox("size", 0, 0),
    Edit("dim", "Dimension", {}, 0).Text("Dim").Digits().Max(3).Tip("Iterations performed (1..32)"),
    Edit("branch", "Branches", {}, 0).Text("Branch").Digits().Max(3).Tip("Number of 'branches' made from the starting point (1..32)"),
    Edit("morph", "Morph speed", {}, 1).Text("MorphSpeed").Digits().Max(3).Tip("Controls the speed the applet tree morphs through different shapes"),
    Edit("rotSpeed", "Rotation speed", {}, 1).Text("RotSpeed").Max(3).Tip("Rotation speed within each branch of fractal (-32..32)"),
    Edit("rotSpeed2", "Rotation speed 2", {}, 1).Text("RotSpeed2").Max(3).Tip("Speed of the rotation within whole fractal (-32..32)"),
    Edit("decline", "Decline", {}, 2).Text("Decline").Max(4).Tip("Controls the decline of the length of lines drawn for each iteration (0.1..0.9)"),
    Edit("length", "Length", {}, 2).Text("Length").Digits().Max(3).Tip("Length of the starting line of the fractal (1..256)"),
    List("penSize", "Pen size", k1to3, {}, 2).Flags(kSorted).Item("PenSize", "1").Tip("Pen size"),
    Check("progress", "Progress", {}, 3).YesNo("Progress").Tip("Enable/disable the progressive pen size increasing"),
    Edit("penProgr", "Pen progr. step.", {}, 3).Text("PenProgr").Digits().Max(3).Flags(kDisabled).Tip("Progr. step (1..16)").Span(2),
    Check("progInverse", "Prog. inverse", {}, 3).YesNo("ProgInverse").Tip("Invert the progression setting"),
    Check("iterskip", "Iterskip", {}, 3).YesNo("Iterskip").Tip("Different effect"),
    ColourButton("firstColour", "First color...", {}, 4).ColourKeys("Ifs1R", "Ifs1G", "Ifs1B").Tip("Change first fractal color"),
    ColourButton("lastColour", "Last color...", {}, 4).ColourKeys("Ifs2R", "Ifs2G", "Ifs2B").Tip("Change last fractal color"),
    Check("overText", "Over text", {}, 4).YesNo("OverText").Tip("Enable/disable text over fractal"),
    ColourButton("backColour", "Background color...", {}, 4).ColourKeys("BackColorR", "BackColorG", "BackColorB").Tip("Change background color"),
    Check("backImage", "Back image", {}, 5).Optional("BackImage", "backImagePath").Tip("Enable/disable background image"),
    Edit("backImagePath", {}, {}, 5).Flags(kDisabled).Max(kPathLength).Tip("Background image path").Span(2),
    Button("backImageButton", "Background image...", {}, 5).Flags(kDisabled).Tip("Browse for background image"),
    TextscrollSwitch(6),
};
// Five edits must hold a value. The two rotation speeds are only checked as integers; they, like
// decline, lack Digits() because their tips allow a sign or a decimal point. Decline is required
// first and then checked by DecimalZero0. The pen step is required only while it is enabled, and
// the progress check box controls that below.
constexpr CheckRow kIfsfractChecks[] = {
    Required("dim"), Required("branch"), Required("morph"),
    Integer("rotSpeed"), Integer("rotSpeed2"),
    Required("decline"), DecimalZero0("decline"),
    Required("length"),
    Required("penProgr").If(When::Enabled),
};
// Progress enables the pen step edit, and backImage enables the path edit and its browse button.
// All three start disabled in the field table. As in FLOZOIDS, only the path row carries the
// trailing true.
constexpr EnableRule kIfsfractEnables[] = {
    {"progress", EnableWhen::Checked, "penProgr"},
    {"backImage", EnableWhen::Checked, "backImagePath", true},
    {"backImage", EnableWhen::Checked, "backImageButton"},
};
// The picked background must match the applet's width and height exactly. FLOZOIDS differs: its
// picker judges the size by resolution instead.
constexpr PickerRule kIfsfractPickers[] = {
    {"backImageButton", "backImagePath", PickerSize::EqualToSize,
     "Error ! The applet and background image must be the same size"},
};
// There is no rescale rule: the size boxes are typed directly, and the page has no resolution
// list.
constexpr PageTable kIfsfractPage{.fields = kIfsfractFields, .checks = kIfsfractChecks,
                                  .enables = kIfsfractEnables, .pickers = kIfsfractPickers};

// The one page entry links PageKind::Ifsfract to its title and kIfsfractPage.
constexpr OwnPage kPages[] = {{PageKind::Ifsfract, "IFSFRACT page", &kIfsfractPage}};

// ---------------------------------------------------------------- markup
constexpr ParamRow kParams[] = {
    Param("dimensions",   "Dim"),
    Param("branches",     "Branch"),
    Param("morph_speed",  "MorphSpeed"),
    Param("rot_speed",    "RotSpeed"),
    Param("rot_speed2",   "RotSpeed2"),
    Param("decline",      "Decline"),
    Param("length",       "Length"),
    Param("pensize",      "PenSize"),
    Param("progress",     "Progress"),
    Param("progrinverse", "ProgInverse"),
    Param("progrstep",    "PenProgr"),
    Param("iterskip",     "Iterskip"),
    Param("ifsR1",        "Ifs1R"),
    Param("ifsG1",        "Ifs1G"),
    Param("ifsB1",        "Ifs1B"),
    Param("ifsR2",        "Ifs2R"),
    Param("ifsG2",        "Ifs2G"),
    Param("ifsB2",        "Ifs2B"),
    Param("overtext",     "OverText"),
    Param("backimage",    "BackImage"),
    Param("backR",        "BackColorR"),
    Param("backG",        "BackColorG"),
    Param("backB",        "BackColorB"),
};

// ---------------------------------------------------------------- publishing
constexpr CopyItem kFiles[] = {File("fxifsfract.class"), kBackImageFile};
// clang-format on

}  // namespace

// pixelBase is false, as in FLOZOIDS, and infoText names an extra text file. kBackImageFile adds
// the shared background image entry after the class file. Each colour button stores three keys,
// and kParams maps them one to one; for example, Ifs1R becomes ifsR1 and BackColorB becomes backB.
constexpr AppletInfo kIfsfract{
    .key = "IFSFRACT",
    .folder = "ifsfract",
    .mainClass = "fxifsfract.class",
    .demoPage = "fxifsfract.html",
    .scrollText = "fracscr.txt",
    .infoText = "fxifsfract.txt",
    .description =
        "This applet renders fractals by recursivly calculating a fractal-tree that morphs using "
        "sin and cos tabs. The applet is fully configurable regarding fractal generation and color "
        "palette.",
    .pages = kPages,
    .markup = {.params = kParams},
    .files = kFiles,
    .pixelBase = false,
};

}  // namespace velk::applets
