// GALAXY, a galaxy of particles: its page, its markup and its files.

#include "core/catalog/applets/shared_rows.h"

namespace velk::applets {

namespace {

// clang-format off
// The scripts and the palettes, numbered from 0 in the markup.
constexpr std::string_view kGalaxyScripts[] = {
    "Circular Galaxy", "Sphere -> Ring", "Tubular Galaxy", "Spiral Galaxy",
    "Rotating System", "Into Sphere", "Supernova", "Sphere -> Tubular",
    "Wave -> Atom", "Cone -> Wave", "All effects one color", "All effects all colors"};
// Both arrays feed WordIndexParam and are numbered from 0 per the comment above, so the stored
// word is written as its position. The default script, Into Sphere, becomes 5, and the default
// palette, white, becomes 0. Reordering either array changes what saved settings produce.
constexpr std::string_view kGalaxyPalettes[] = {"white", "red->black", "blue", "red->violet",
                                                "green", "red->white"};

// ---------------------------------------------------------------- GALAXY page
constexpr FieldRow kGalaxyFields[] = {
    Group("size", "Size", {}, 0).Span(2),
    Group("persistence", "Persist", {}, 2).Span(3),
    WidthBox("size", 0, 4),
    HeightBox("size", 0, 4),
    List("particles", "Particles", k0to7, {}, 0).Item("Particles", "5").Tip("Particle mode (0..7)"),
    Check("random", "Random", {}, 0).Forms("Random", "1", "0").Tip("Enable/disable random script effect"),
    List("script", "Script", kGalaxyScripts, {}, 1).Item("Script", "Into Sphere").Tip("Graphical effect").Span(2),
    List("palette", "Palette", kGalaxyPalettes, {}, 1).Item("GPalette", "white").Tip("Effect colours"),
    Edit("persist", {}, "persistence", 0).Text("Persist").Digits().Max(3).Tip("Light persistence (0..128, 0 disabled)"),
    Edit("dinamic", "Dinamic", "persistence", 0).Text("DinPersist").Max(5).Tip("Persistence variation (0.0 .. 126.0)"),
    Edit("dinMin", "Din. min", "persistence", 1).Text("DinPersistMin").Digits().Max(3).Tip("Min. persistence (1 .. 127)"),
    Edit("dinMax", "Din. max", "persistence", 1).Text("DinPersistMax").Digits().Max(3).Tip("Max. persistence (1 .. 127)"),
    TextscrollSwitch(3),
};
// Only dinamic is checked, and only when it holds text. It is the one persistence edit without
// Digits(), since its tip asks for values like 126.0. The persist, min and max edits get no range
// checks here.
constexpr CheckRow kGalaxyChecks[] = {Decimal("dinamic").If(When::NotEmpty)};
// While random is checked, the script list is disabled.
constexpr EnableRule kGalaxyEnables[] = {{"random", EnableWhen::Unchecked, "script"}};
// There are no pickers or rescale rule: width and height are typed boxes, and the page has no
// resolution list.
constexpr PageTable kGalaxyPage{.fields = kGalaxyFields, .checks = kGalaxyChecks,
                                .enables = kGalaxyEnables};

// The one page entry links PageKind::Galaxy to its title and kGalaxyPage.
constexpr OwnPage kPages[] = {{PageKind::Galaxy, "GALAXY page", &kGalaxyPage}};

// ---------------------------------------------------------------- markup
constexpr ParamRow kParams[] = {
    Param         ("particles",       "Particles"),
    Param         ("random",          "Random"),
    WordIndexParam("script",          "Script", kGalaxyScripts),
    WordIndexParam("gpalette",        "GPalette", kGalaxyPalettes),
    Param         ("persist",         "Persist"),
    Param         ("dinamic_persist", "DinPersist"),
    Param         ("dinamic_min",     "DinPersistMin"),
    Param         ("dinamic_max",     "DinPersistMax"),
};

// ---------------------------------------------------------------- publishing
constexpr CopyItem kFiles[] = {File("fxgalaxy.class")};
// clang-format on

}  // namespace

// This is the only applet in the group whose markup sets a credit, Credit::Velk3dAndGalaxy, and a
// frame option, fixNetscape. No tag size is named, so the default applies.
constexpr AppletInfo kGalaxy{
    .key = "GALAXY",
    .folder = "galaxy",
    .mainClass = "fxgalaxy.class",
    .demoPage = "fxgalaxy.html",
    .scrollText = "galascr.txt",
    .description =
        "This applet can generate and animate a realtime \"galaxy\" effect. This applet is fully "
        "parametrized, so you can generate all kinds of galaxies.",
    .pages = kPages,
    .markup = {.credit = Credit::Velk3dAndGalaxy,
               .params = kParams,
               .frame = {.fixNetscape = true}},
    .files = kFiles,
};

}  // namespace velk::applets
