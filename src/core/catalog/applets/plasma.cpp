// PLASMA, a plasma of colours: its page, its markup and its files.

#include "core/catalog/applets/shared_rows.h"

namespace velk::applets {

namespace {

// clang-format off
constexpr std::string_view kRange8to2000 = "Error ! The parameter range is 8...2000";
// Used by both gen2 and gen3, whose tips give the same 3..256 range.
constexpr std::string_view kRange3to256 = "Error ! The parameter range is 3...256";
// Shared by the six rows for the colour multiplier and offset boxes. Each of those boxes has
// Max(3), so up to 999 can be typed, and only the range row holds it to 255.
constexpr std::string_view kRange0to255 = "Error ! The parameter range is 0...255";

// ---------------------------------------------------------------- PLASMA page
constexpr FieldRow kPlasmaFields[] = {
    Group("size", "Size", {}, 0).Span(2),
    Group("palette", "Palette", {}, 2).Span(4),
    Group("red", "RED", "palette", 0),
    Group("green", "GREEN", "palette", 0),
    Group("blue", "BLUE", "palette", 0),
    WidthBox("size", 0, 4),
    HeightBox("size", 0, 4),
    List("res", "Res.", k1to8, {}, 0).Item("Res", "3").Tip("Applet resolution"),
    Edit("gen1", "Gen 1", {}, 1).Text("Gen1").Digits().Max(4).Tip("Smooth value (8..2000)"),
    Edit("gen2", "Gen 2", {}, 1).Text("Gen2").Digits().Max(3).Tip("X stretchers (3..256)"),
    Edit("gen3", "Gen 3", {}, 1).Text("Gen3").Digits().Max(3).Tip("Y stretchers (3..256)"),
    Edit("red1", {}, "red", 0).Text("Red1").Digits().Max(3).Tip("Multipliers of tonality (0..255)"),
    Edit("red2", {}, "red", 1).Text("Red2").Digits().Max(3).Tip("Value added to tonality (0..255)"),
    List("red3", {}, k1to8, "red", 2).Item("Red3", "1").Tip("Smothing value of tonality"),
    Edit("green1", {}, "green", 0).Text("Green1").Digits().Max(3).Tip("Multipliers of tonality (0..255)"),
    Edit("green2", {}, "green", 1).Text("Green2").Digits().Max(3).Tip("Value added to tonality (0..255)"),
    List("green3", {}, k1to8, "green", 2).Item("Green3", "1").Tip("Smothing value of tonality"),
    Edit("blue1", {}, "blue", 0).Text("Blu1").Digits().Max(3).Tip("Multipliers of tonality (0..255)"),
    Edit("blue2", {}, "blue", 1).Text("Blu2").Digits().Max(3).Tip("Value added to tonality (0..255)"),
    List("blue3", {}, k1to8, "blue", 2).Item("Blu3", "1").Tip("Smothing value of tonality"),
    List("speed", "Speed", k1to8, {}, 0).Item("Speed", "1"),
    TextscrollSwitch(3),
};
// Each IntRange bound repeats the range in its field's tip, so the tip, the bounds and the message
// must change together. gen1 takes four digits, so 9999 fits the box but fails 8..2000. The red3,
// green3, blue3 and speed lists draw from k1to8 and have no rows here.
constexpr CheckRow kPlasmaChecks[] = {
    IntRange("gen1", 8, 2000, kRange8to2000),
    IntRange("gen2", 3, 256, kRange3to256),
    IntRange("gen3", 3, 256, kRange3to256),
    IntRange("red1", 0, 255, kRange0to255),
    IntRange("green1", 0, 255, kRange0to255),
    IntRange("blue1", 0, 255, kRange0to255),
    IntRange("red2", 0, 255, kRange0to255),
    IntRange("green2", 0, 255, kRange0to255),
    IntRange("blue2", 0, 255, kRange0to255),
};
// No enable rules or pickers are listed for this page.
constexpr PageTable kPlasmaPage{.fields = kPlasmaFields, .checks = kPlasmaChecks};

// The single entry links PageKind::Plasma to kPlasmaPage.
constexpr OwnPage kPages[] = {{PageKind::Plasma, "PLASMA page", &kPlasmaPage}};

// ---------------------------------------------------------------- markup
constexpr ParamRow kParams[] = {
    Param("res",    "Res"),
    Param("gen1",   "Gen1"),
    Param("gen2",   "Gen2"),
    Param("gen3",   "Gen3"),
    Param("red1",   "Red1"),
    Param("red2",   "Red2"),
    Param("red3",   "Red3"),
    Param("green1", "Green1"),
    Param("green2", "Green2"),
    Param("green3", "Green3"),
    Param("blue1",  "Blu1"),
    Param("blue2",  "Blu2"),
    Param("blue3",  "Blu3"),
    Param("speed",  "Speed"),
};

// ---------------------------------------------------------------- publishing
constexpr CopyItem kFiles[] = {File("fxplasma.class")};
// clang-format on

}  // namespace

// Two separate flags are set: frame.fixNetscape inside markup and netscapeFix on the applet
// itself. The blue keys are spelled "Blu1" to "Blu3" in both the fields and kParams, so "blue1"
// pairs with "Blu1". Changing that spelling in only one place breaks the pairing.
constexpr AppletInfo kPlasma{
    .key = "PLASMA",
    .folder = "plasma",
    .mainClass = "fxplasma.class",
    .demoPage = "fxplasma.html",
    .scrollText = "plasmscr.txt",
    .infoText = "fxplasma.txt",
    .description =
        "This applet can generate and animate a realtime \"plasma\" effect, well known in the "
        "\"demo scene\" contest.",
    .pages = kPages,
    .markup = {.params = kParams, .frame = {.fixNetscape = true}},
    .files = kFiles,
    .netscapeFix = true,
};

}  // namespace velk::applets
