// BUMP, a light moving over a bumpy picture: its page, its markup and its files.

#include "core/catalog/applets/shared_rows.h"

namespace velk::applets {

namespace {

// clang-format off
constexpr std::string_view kRange1to511 = "Error ! The parameter range is 1...511";

// ---------------------------------------------------------------- BUMP page
constexpr std::string_view kBumpSizes =
    "Error ! The bump image and altenative bump image must be of the same size";

// The useAlternative check box is Optional over AltImageFile and the altImage box. altImage and
// altBrowse start disabled and are switched by kBumpEnables. The stored keys BumpEight and
// InterativeMode are used as they stand and must match the same spelling in kParams.
constexpr FieldRow kBumpFields[] = {
    Group("size", "Size", {}, 1).Span(2),
    Group("alternative", {}, {}, 2).Span(6),
    Group("angle", "Angle", {}, 4).Span(2),
    Group("light", "Light", {}, 4).Span(3),
    ImageFileBox(0),
    FileBrowse(0),
    WidthBox("size", 0, 0).Flags(kReadOnly),
    HeightBox("size", 0, 0).Flags(kReadOnly),
    Resolution({}, 1),
    Check("useAlternative", "Alternative bumpmap image", "alternative", 0).Optional("AltImageFile", "altImage").Tip("Specify if you want to use a separate bump-image").Span(2),
    Edit("altImage", "Image file", "alternative", 1).Flags(kDisabled).Max(kPathLength).Tip("File path bump-image").Span(4),
    Button("altBrowse", "Browse...", "alternative", 1).Flags(kDisabled).Tip("Browse for file/path"),
    List("bumpHeight", "Bump height", k1to5, {}, 3).Item("BumpEight", "1").Tip("Change the bump height"),
    List("lightSize", "Light size", k3to9, {}, 3).Flags(kSorted).Item("LightSize", "9").Tip("Change the lightsource size"),
    Check("interactive", "Interactive mode", {}, 3).YesNo("InterativeMode").Tip("Enable/disable interactive mode"),
    Edit("angleX", "X", "angle", 0).Text("AngleX").Digits().Max(2).Tip("The mov. of the lightsource in the horizontal dir. (suggested: 0..10)"),
    Edit("angleY", "Y", "angle", 0).Text("AngleY").Digits().Max(2).Tip("The mov. of the lightsource in the vertical dir. (suggested: 0..10)"),
    Edit("lightMin", "Min", "light", 0).Text("LMin").Digits().Max(3).Tip("Light min (1..511)"),
    Edit("lightMax", "Max", "light", 0).Text("LMax").Digits().Max(3).Tip("Light max (1..511)"),
    Edit("lightPower", "Power", "light", 0).Text("LPower").Digits().Max(3).Tip("Light power (1..100)"),
    TextscrollSwitch(5),
};
// The altImage check applies only while that box is enabled, which per kBumpEnables means
// useAlternative is checked. lightMin and lightMax use the strict IntRange with 1..511, so 0 or
// 600 fails with kRange1to511.
constexpr CheckRow kBumpChecks[] = {
    Required("image"), Required("angleX"), Required("angleY"),
    IntRange("lightMin", 1, 511, kRange1to511),
    IntRange("lightMax", 1, 511, kRange1to511),
    Required("altImage").If(When::Enabled),
};
// Both rows follow useAlternative, but only the altImage row passes the fourth member as true.
constexpr EnableRule kBumpEnables[] = {
    {"useAlternative", EnableWhen::Checked, "altImage", true},
    {"useAlternative", EnableWhen::Checked, "altBrowse"},
};
// Each picker names the other image field and reports kBumpSizes, holding both images to the same
// size. Only the main picker sets setSize and nameBeforeCopy; the alternative picker leaves them
// at their defaults.
constexpr PickerRule kBumpPickers[] = {
    {.button = "browse", .nameField = "image", .size = PickerSize::SameAsPicture,
     .message = kBumpSizes, .other = "altImage", .setSize = true, .nameBeforeCopy = true},
    {.button = "altBrowse", .nameField = "altImage", .size = PickerSize::SameAsPicture,
     .message = kBumpSizes, .other = "image"},
};
// rescale links res to the two read-only size boxes; no page code is given, unlike the
// picture-list pages.
constexpr PageTable kBumpPage{.fields = kBumpFields, .checks = kBumpChecks,
                              .enables = kBumpEnables, .pickers = kBumpPickers,
                              .rescale = {"res", "width", "height"}};

// The applet has one page, linking PageKind::Bump and its title to kBumpPage.
constexpr OwnPage kPages[] = {{PageKind::Bump, "BUMP page", &kBumpPage}};

// ---------------------------------------------------------------- markup
constexpr ParamRow kParams[] = {
    Param    ("res",         "Res"),
    Param    ("picture",     "ImageFile"),
    Param    ("bump",        "AltImageFile"),
    BareParam("bump_height", "BumpEight"),
    Param    ("angle_x",     "AngleX"),
    Param    ("angle_y",     "AngleY"),
    Param    ("lightsize",   "LightSize"),
    BareParam("lightpower",  "LPower"),
    BareParam("lightmin",    "LMin"),
    BareParam("lightmax",    "LMax"),
    Param    ("interactive", "InterativeMode"),
};

// ---------------------------------------------------------------- publishing
constexpr CopyItem kFiles[] = {File("fxbump.class"), FileOf("ImageFile"), FileOfUnlessNo("AltImageFile")};
// clang-format on

}  // namespace

// picture reads ImageFile and bump reads AltImageFile. kFiles copies the alternative image only
// through FileOfUnlessNo, to go with the Optional check box that stores AltImageFile. bump_height,
// lightpower, lightmin and lightmax are written with BareParam, the rest with Param. quotedClass
// is false, and both scrollText and infoText are set.
constexpr AppletInfo kBump{
    .key = "BUMP",
    .folder = "bump",
    .mainClass = "fxbump.class",
    .demoPage = "fxbump.html",
    .scrollText = "bumpscr.txt",
    .infoText = "fxbump.txt",
    .description =
        "This applet gives an effect of a light source over a \"bumpy\" surface that casts a "
        "shadow in relation to the light source. Any size image will work, and you can have an "
        "optional bump-image if identical in size to the picture.",
    .pages = kPages,
    .markup = {.quotedClass = false, .params = kParams},
    .files = kFiles,
};

}  // namespace velk::applets
