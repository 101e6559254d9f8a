// FIRE, fire rising from the bottom of the applet: its page, its markup and its files.

#include "core/catalog/applets/shared_rows.h"

namespace velk::applets {

namespace {

// clang-format off
constexpr std::string_view kRange0to127 = "Error ! The parameter range is 0...127";

// ---------------------------------------------------------------- FIRE page
constexpr FieldRow kFireFields[] = {
    Group("fireSize", "Fire size", {}, 0).Span(2),
    Group("size", "Size", {}, 0).Span(2),
    Group("fireCut", "Fire cut", {}, 2).Span(2),
    Group("fireMode", "Fire mode", {}, 2).Span(2),
    Group("palette", "Palette", {}, 3).Span(4),
    Edit("fireWidth", "Width", "fireSize", 0).Text("FireWidth").Digits().Max(4).Tip("\"Internal\" fire width"),
    Spin("fireWidthSpin", "fireWidth", "fireSize", 0),
    Edit("fireHeight", "Height", "fireSize", 0).Text("FireHeight").Digits().Max(4).Tip("\"Internal\" fire height"),
    Spin("fireHeightSpin", "fireHeight", "fireSize", 0),
    List("xRes", "X Res", k1to8, {}, 1).Flags(kSorted).Item("XRes", "2").Tip("Multiply factor of witdh"),
    List("yRes", "Y Res", k1to8, {}, 1).Flags(kSorted).Item("YRes", "4").Tip("Multiply factor of height"),
    // Derived from the fire size and the resolutions; never stored.
    Edit("width", "Width", "size", 0).Digits().Flags(kReadOnly).Tip("Applet's x size ").Role(FieldRole::Width),
    Edit("height", "Height", "size", 0).Digits().Flags(kReadOnly).Tip("Applet's y size ").Role(FieldRole::Height),
    Edit("cutStart", "Start", "fireCut", 0).Text("FireCutStart").Digits().Max(3).Tip("When fire starts to dead (1..127)"),
    Edit("cutValue", "Value", "fireCut", 0).Text("FireCutValue").Digits().Max(3).Tip("Fire deading speed (1..127)"),
    Edit("defLight", "Def. light", {}, 2).Text("DLight").Digits().Max(3).Tip("Determine the minimal light at the base of fire"),
    Spin("defLightSpin", "defLight", {}, 2),
    Radio("rectangle", "Rectangle", "fireMode", 0).Pair("FireForm", "1", "2", "convex").Tip("Enable rectangle shape for the fire"),
    Radio("convex", "Convex", "fireMode", 0).Tip("Enable convex shape for the fire"),
    List("repeat", "Repeat", k1to9, {}, 1).Flags(kSorted).Item("RandomRep", "4").Tip("Smoothing rate"),
    List("palR", "Red", k0to8, "palette", 0).Flags(kSorted).Item("PalR", "5").Tip("Red intensity"),
    List("palG", "Green", k0to8, "palette", 0).Flags(kSorted).Item("PalG", "3").Tip("Green intensity"),
    List("palB", "Blue", k0to8, "palette", 0).Flags(kSorted).Item("PalB", "1").Tip("Blue intensity"),
    TextscrollSwitch(3),
};
// defLight may be 0, while the two cut values start at 1. NotLess then compares the pair: start
// 100 with value 40 passes, and start 40 with value 100 fails with the message shown.
constexpr CheckRow kFireChecks[] = {
    IntRange("defLight", 0, 127, kRange0to127),
    IntRange("cutStart", 1, 127, kRange1to127),
    IntRange("cutValue", 1, 127, kRange1to127),
    NotLess("cutStart", "cutValue", "Error ! Fire cut value can't be greater than fire start value"),
};
// Each spin is tied to its edit through the Spin rows in kFireFields. The last two numbers match
// the allowed ranges: 1..1024 for both fire size boxes, and 0..127 for default light, the same
// range its check enforces.
constexpr SpinRule kFireSpins[] = {
    {"fireWidthSpin", 1, 1, 1024},
    {"fireHeightSpin", 1, 1, 1024},
    {"defLightSpin", 4, 0, 127},
};
// Each read-only size box is the product of a fire size and a resolution: width = fireWidth × xRes
// and height = fireHeight × yRes. For example, fire width 80 with X Res 2 gives 160, and height 50
// with Y Res 4 gives 200. The results are not stored, so they are recomputed from the inputs.
constexpr ProductRule kFireProducts[] = {
    {"width", "fireWidth", "xRes"},
    {"height", "fireHeight", "yRes"},
};
// Besides fields and checks, the page uses only spins and products; it has no pickers, no rescale
// triple and no page code.
constexpr PageTable kFirePage{.fields = kFireFields, .checks = kFireChecks,
                              .spins = kFireSpins, .products = kFireProducts};

// The applet has one page, linking PageKind::Fire and its title to kFirePage.
constexpr OwnPage kPages[] = {{PageKind::Fire, "FIRE page", &kFirePage}};

// ---------------------------------------------------------------- markup
constexpr ParamRow kParams[] = {
    Param("fwidth",   "FireWidth"),
    Param("fheigth",  "FireHeight"),
    Param("resx",     "XRes"),
    Param("resy",     "YRes"),
    Param("fcut",     "FireCutStart"),
    Param("fsub",     "FireCutValue"),
    Param("deflight", "DLight"),
    Param("fmode",    "FireForm"),
    Param("rndrep",   "RandomRep"),
    Param("paletteR", "PalR"),
    Param("paletteG", "PalG"),
    Param("paletteB", "PalB"),
};

// ---------------------------------------------------------------- publishing
constexpr CopyItem kFiles[] = {File("fxfire.class")};
// clang-format on

}  // namespace

// size uses TagSize::Fire, and the params write the fire size and the two resolutions instead of
// the computed width and height. The param key fheigth is spelled as it stands. netscapeFix is set
// both here and in the markup frame as fixNetscape, and fmode reads FireForm, which the rectangle
// radio's Pair stores as 1 or 2.
constexpr AppletInfo kFire{
    .key = "FIRE",
    .folder = "fire",
    .mainClass = "fxfire.class",
    .demoPage = "fxfire.html",
    .scrollText = "firescr.txt",
    .description =
        "This applet generates and animates a realtime \"fire\" effect which is well known in the "
        "\"demo scene\" contest.",
    .pages = kPages,
    .markup = {.size = TagSize::Fire, .params = kParams, .frame = {.fixNetscape = true}},
    .files = kFiles,
    .netscapeFix = true,
};

}  // namespace velk::applets
