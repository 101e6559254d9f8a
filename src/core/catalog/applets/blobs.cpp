// BLOBS, light balls melting into blobs: its page, its markup and its files.

#include "core/catalog/applets/shared_rows.h"

namespace velk::applets {

namespace {

// clang-format off
// ---------------------------------------------------------------- BLOBS page
constexpr FieldRow kBlobsFields[] = {
    Group("size", "Size", {}, 0).Span(2),
    Group("blobs", "Blobs", {}, 0),
    Group("intensity", "Intensity", {}, 1).Span(3),
    Group("render", "Render style", {}, 2).Span(3),
    WidthBox("size", 0, 4),
    HeightBox("size", 0, 4),
    List("number", "Number", k2to8, "blobs", 0).Item("NBlobs", "3").Tip("Number of blobs"),
    Edit("i", "I", "intensity", 0).Text("BVal1").Digits().Max(5).Tip("Intensity I (suggested: 210)"),
    Edit("j", "J", "intensity", 0).Text("BVal2").Digits().Max(5).Tip("Intensity J (suggested: 35600)"),
    Edit("k", "K", "intensity", 0).Text("BVal3").Digits().Max(5).Tip("Intensity K (suggested: 35600)"),
    List("res", "Resolution", k1to8, "render", 0).Item("Res", "2").Tip("Resolution of applet/image"),
    List("minSpeed", "Min. speed", k1to15, "render", 0).Item("Minspeed", "12").Tip("Minimun speed (1..15)"),
    List("colorPal", "Color palette", k1to6, "render", 0).Item("Colorpal", "1").Tip("Number of color palette"),
    Check("sineMode", "Sine mode", {}, 3).YesNo("Sinemode").Tip("Enable/disable sine mode"),
    Check("starshape", "Starshape", {}, 3).YesNo("Starshape").Tip("Enable/disable starshape mode for blobs"),
    Check("negColor", "Negative color", {}, 3).YesNo("Negcolor").Tip("Display negative color"),
    TextscrollSwitch(4),
};
// Only the three intensity edits get a check, named by their field ids i, j and k from
// kBlobsFields; the lists, check boxes and size boxes have no check row.
constexpr CheckRow kBlobsChecks[] = {Required("i"), Required("j"), Required("k")};
// Only fields and checks are filled in, so the enables, pickers, rescale triple and page code keep
// their default values.
constexpr PageTable kBlobsPage{.fields = kBlobsFields, .checks = kBlobsChecks};

// The applet has one page, linking its kind and title to kBlobsPage by address; kBlobsPage is
// constexpr at namespace scope, so the pointer stays valid for the whole run.
constexpr OwnPage kPages[] = {{PageKind::Blobs, "BLOBS page", &kBlobsPage}};

// ---------------------------------------------------------------- markup
constexpr ParamRow kParams[] = {
    Param("res",       "Res"),
    Param("nblobs",    "NBlobs"),
    Param("minspeed",  "Minspeed"),
    Param("bval1",     "BVal1"),
    Param("bval2",     "BVal2"),
    Param("bval3",     "BVal3"),
    Param("numpal",    "Colorpal"),
    Param("sinemode",  "Sinemode"),
    Param("starshape", "Starshape"),
    Param("negative",  "Negcolor"),
};

// ---------------------------------------------------------------- publishing
constexpr CopyItem kFiles[] = {File("fxblob.class"), File("fxblobs.class")};
// clang-format on

}  // namespace

// Catalog entry for the applet: the key and folder name it, and mainClass repeats the second class
// in kFiles. Each entry in kParams reads a stored key that some field in kBlobsFields writes; for
// example, nblobs takes NBlobs from the Number list, whose default item is 3, and numpal takes
// Colorpal. netscapeFix is set both here and in the markup frame as fixNetscape, and only
// scrollText is given, not infoText.
constexpr AppletInfo kBlobs{
    .key = "BLOBS",
    .folder = "blobs",
    .mainClass = "fxblobs.class",
    .demoPage = "fxblobs.html",
    .scrollText = "blobscr.txt",
    .description =
        "This applet can generate and animate a realtime \"blobs\" effect, a sort of \"light "
        "interference\" between lightballs.",
    .pages = kPages,
    .markup = {.params = kParams, .frame = {.fixNetscape = true}},
    .files = kFiles,
    .netscapeFix = true,
};

}  // namespace velk::applets
