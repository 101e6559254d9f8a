// FLOZOIDS, a swarm flying about the applet: its page, its markup and its files.

#include "core/catalog/applets/shared_rows.h"

namespace velk::applets {

namespace {

// clang-format off
// ---------------------------------------------------------------- FLOZOIDS page
constexpr FieldRow kFlozoidsFields[] = {
    Group("size", "Size", {}, 0).Span(2),
    Group("flozoids", "Flozoids", {}, 1).Span(6),
    WidthBox("size", 0, 0),
    HeightBox("size", 0, 0),
    BackgroundColour({}, 0),
    Edit("number", "Number", "flozoids", 0).Text("NFloz").Digits().Max(4).Tip("Number of \"flozoids\" (suggested: 50)"),
    Edit("distance", "Distance", "flozoids", 0).Text("Distance").Digits().Max(4).Tip("Distance between flozoids (suggested: 200)"),
    Edit("toCenter", "To center", "flozoids", 0).Text("ToCenter").Digits().Max(4).Tip("Tendence to go to center of screen (suggested: 20)"),
    Edit("acceleration", "Acceleration", "flozoids", 1).Text("Accell").Digits().Max(4).Tip("Acceleration power of flozoids (suggested: 30)"),
    Edit("speed", "Speed", "flozoids", 1).Text("FlozSpeed").Digits().Max(4).Tip("Max speed reachable by flozoids (suggested: 5)"),
    Edit("bouncing", "Side bouncing", "flozoids", 1).Text("SideBouncing").Digits().Max(4).Tip("Intensity of bouncing when edges of applet are reached (suggested: 80)"),
    Check("heads", "Heads", {}, 2).YesNo("Heads").Tip("Show/hide flozoid head"),
    Check("goOver", "Go over text", {}, 2).YesNo("GoOver").Tip("Enable/disable flozoids to overwrite textscroll"),
    ColourButton("firstColour", "First color...", {}, 3).ColourKeys("FlozR1", "FlozG1", "FlozB1").Tip("Change start flozoids color"),
    ColourButton("lastColour", "Last color...", {}, 3).ColourKeys("FlozR2", "FlozG2", "FlozB2").Tip("Change last flozoids color"),
    Check("backImage", "Back image", {}, 4).Optional("BackImage", "backImagePath").Tip("Enable/disable background image"),
    Edit("backImagePath", {}, {}, 4).Flags(kDisabled).Max(kPathLength).Tip("Background image path").Span(3),
    Button("backBrowse", "Background image...", {}, 4).Flags(kDisabled).Tip("Browse for background image"),
    Check("interactive", "Interactive mode", {}, 2).YesNo("InterativeMode").Tip("Enable/disable interactive mode"),
    TextscrollSwitch(5),
};
// Each of the six flozoid edits must hold a value. The suggested numbers in their tips are not
// enforced by any check, and the background image path has no check of its own.
constexpr CheckRow kFlozoidsChecks[] = {
    Required("number"), Required("distance"), Required("toCenter"),
    Required("acceleration"), Required("speed"), Required("bouncing"),
};
// Checking backImage enables both the path edit and its browse button, which start disabled in the
// field table. Only the path row carries the trailing true, the same pattern IFSFRACT uses. The
// backImage check box also names backImagePath through Optional, which ties the stored BackImage
// setting to that path.
constexpr EnableRule kFlozoidsEnables[] = {
    {"backImage", EnableWhen::Checked, "backImagePath", true},
    {"backImage", EnableWhen::Checked, "backBrowse"},
};
// Without a resolution list the applet size itself must match.
constexpr PickerRule kFlozoidsPickers[] = {
    {"backBrowse", "backImagePath", PickerSize::SizeByResolution, kBackgroundSize},
};
// No rescale rule is given because this page has no resolution list. Width and height are typed
// straight into their boxes, which are not read-only here.
constexpr PageTable kFlozoidsPage{.fields = kFlozoidsFields, .checks = kFlozoidsChecks,
                                  .enables = kFlozoidsEnables, .pickers = kFlozoidsPickers};

// The one page entry links PageKind::Flozoids to its title and kFlozoidsPage.
constexpr OwnPage kPages[] = {{PageKind::Flozoids, "FLOZOIDS page", &kFlozoidsPage}};

// ---------------------------------------------------------------- markup
constexpr ParamRow kParams[] = {
    Param("numfloz",      "NFloz"),
    Param("flozdistance", "Distance"),
    Param("tocenter",     "ToCenter"),
    Param("acceleration", "Accell"),
    Param("speed",        "FlozSpeed"),
    Param("sidebouncing", "SideBouncing"),
    Param("fheads",       "Heads"),
    Param("interactive",  "InterativeMode"),
    Param("overtext",     "GoOver"),
    Param("backimage",    "BackImage"),
    Param("backR",        "BackColorR"),
    Param("backG",        "BackColorG"),
    Param("backB",        "BackColorB"),
    Param("flozR1",       "FlozR1"),
    Param("flozG1",       "FlozG1"),
    Param("flozB1",       "FlozB1"),
    Param("flozR2",       "FlozR2"),
    Param("flozG2",       "FlozG2"),
    Param("flozB2",       "FlozB2"),
};

// ---------------------------------------------------------------- publishing
constexpr CopyItem kFiles[] = {File("fxflozoids.class"), kBackImageFile};
// clang-format on

}  // namespace

// pixelBase is false here, as in IFSFRACT, and no tag size is named, so the markup takes its
// default. Parameters find their values by the exact key spelling. InterativeMode must therefore
// read the same in the interactive check box and in kParams, or the interactive parameter loses
// its value. kBackImageFile adds the shared background image entry after the class file.
constexpr AppletInfo kFlozoids{
    .key = "FLOZOIDS",
    .folder = "flozoids",
    .mainClass = "fxflozoids.class",
    .demoPage = "fxflozoids.html",
    .scrollText = "flozscr.txt",
    .description =
        "This applet animates an \"artificial life\" algorithm, where some of the\"flozoids\" "
        "appear to fly or swim around the image.",
    .pages = kPages,
    .markup = {.params = kParams},
    .files = kFiles,
    .pixelBase = false,
};

}  // namespace velk::applets
