// MANDEL, a Mandelbrot fractal zoomed in and out: its page, its markup and its files.

#include "core/catalog/applets/shared_rows.h"

namespace velk::applets {

namespace {

// clang-format off
// ---------------------------------------------------------------- MANDEL page
constexpr FieldRow kMandelFields[] = {
    Group("size", "Size", {}, 0).Span(2),
    Group("start", "Start", {}, 1).Span(2),
    Group("x", "X", {}, 2).Span(2),
    Group("y", "Y", {}, 2).Span(2),
    WidthBox("size", 0, 4),
    HeightBox("size", 0, 4),
    List("res", "Resolution", k1to8, {}, 0).Item("Res", "2").Tip("Applet resolution "),
    Edit("xStart", "X", "start", 0).Text("XStart").Digits().Max(5).Tip("Suggested value 0"),
    Edit("yStart", "Y", "start", 0).Text("YStart").Digits().Max(5).Tip("Suggested value 7000"),
    List("palette", "Palette", k1to27, {}, 0).Item("NumPal", "1").Tip("Applet palette"),
    Edit("xMin", "Min", "x", 0).Text("XMin").Max(10).Tip("X zoom min (suggested: 60)"),
    Edit("xMax", "Max", "x", 0).Text("XMax").Max(10).Tip("X zoom max (suggested: -120) "),
    Edit("yMin", "Min", "y", 0).Text("YMin").Max(10).Tip("Y zoom min (suggested: 60)"),
    Edit("yMax", "Max", "y", 0).Text("YMax").Max(10).Tip("Y zoom max (suggested: -120)"),
};
// The two start boxes are only Required. The four zoom boxes are built without Digits(), and their
// tips suggest values such as -120. The only rows covering them are these Integer rows, with no
// range.
constexpr CheckRow kMandelChecks[] = {
    Required("xStart"), Required("yStart"),
    Integer("xMin"), Integer("xMax"), Integer("yMin"), Integer("yMax"),
};
// Fields and checks are set, but no enable rules or pickers are listed for this page.
constexpr PageTable kMandelPage{.fields = kMandelFields, .checks = kMandelChecks};

// The single entry links PageKind::Mandel to kMandelPage by address.
constexpr OwnPage kPages[] = {{PageKind::Mandel, "MANDEL page", &kMandelPage}};

// ---------------------------------------------------------------- markup
constexpr ParamRow kParams[] = {
    Param("res",    "Res"),
    Param("xstart", "XStart"),
    Param("ystart", "YStart"),
    Param("xmin",   "XMin"),
    Param("xmax",   "XMax"),
    Param("ymin",   "YMin"),
    Param("ymax",   "YMax"),
    Param("numpal", "NumPal"),
};

// ---------------------------------------------------------------- publishing
constexpr CopyItem kFiles[] = {File("fxmandel.class")};
// clang-format on

}  // namespace

// The folder is "mandel2" although the key and class say MANDEL, and no scroll text is set. Each
// kParams key matches a key the page stores. For example, the palette list keeps "NumPal", which
// is paired with the markup name "numpal". The only published file is the class.
constexpr AppletInfo kMandel{
    .key = "MANDEL",
    .folder = "mandel2",
    .mainClass = "fxmandel.class",
    .demoPage = "fxmandel.html",
    .description = "This applet can generate and animate a realtime Mandelbrot fractal.",
    .pages = kPages,
    .markup = {.params = kParams},
    .files = kFiles,
};

}  // namespace velk::applets
