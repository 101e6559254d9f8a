// FLUID, rippling water, or lava: its page, its markup and its files.

#include "core/catalog/applets/shared_rows.h"

namespace velk::applets {

namespace {

// clang-format off
// ---------------------------------------------------------------- FLUID page
constexpr FieldRow kFluidFields[] = {
    Group("size", "Size", {}, 0).Span(2),
    Group("rain", "Rain", {}, 2).Span(2),
    Group("squareRain", "Square rain", {}, 2).Span(2),
    WidthBox("size", 0, 0),
    HeightBox("size", 0, 0),
    Resolution({}, 0),
    Check("autodesign", "Autodesign", {}, 1).YesNo("Autodisign").Tip("Enable/disable automatic slideshow effects"),
    List("density", "Fluid density", k2to6, {}, 1).Flags(kSorted).Item("FluidDensity", "4").Tip("Density of fluid"),
    Edit("rainSize", "Size", "rain", 0).Text("RSize").Digits().Max(3).Tip("Drops size (0..128, 0 disabled)"),
    Edit("rainFactor", "Factor", "rain", 0).Text("RFactor").Digits().Max(3).Tip("Drops frequency"),
    Edit("squareSize", "Size", "squareRain", 0).Text("SRSize").Digits().Max(3).Tip("Drops size (0..4, 0 disabled)"),
    Edit("squareFactor", "Factor", "squareRain", 0).Text("SRFactor").Digits().Max(3).Tip("Drops frequency"),
    Check("volcano", "Volcano", {}, 3).YesNo("Volcano").Tip("Transform the water in lavic magma"),
    List("fish", "Fish number", k0to2, {}, 1).Flags(kSorted).Item("NFish", "0").Tip("Fish number"),
    TextscrollSwitch(4),
};
// All four rain edits must hold a value, and their tips give 0 as the way to turn a rain kind off.
// These checks carry no If condition, unlike the pen step check in IFSFRACT, so they apply
// whatever state autodesign leaves the fields in.
constexpr CheckRow kFluidChecks[] = {
    Required("rainSize"), Required("rainFactor"), Required("squareSize"), Required("squareFactor"),
};
// Checking autodesign disables the four rain edits and the fish list. It leaves density, volcano
// and the size boxes free. Each row names one target, so a new field is only controlled if it gets
// its own row.
constexpr EnableRule kFluidEnables[] = {
    {"autodesign", EnableWhen::Unchecked, "rainSize"},
    {"autodesign", EnableWhen::Unchecked, "rainFactor"},
    {"autodesign", EnableWhen::Unchecked, "squareSize"},
    {"autodesign", EnableWhen::Unchecked, "squareFactor"},
    {"autodesign", EnableWhen::Unchecked, "fish"},
};
// The rescale rule ties the res list to the width and height boxes. Unlike LAKE's rule it has no
// fourth member.
constexpr PageTable kFluidPage{.fields = kFluidFields, .checks = kFluidChecks,
                               .enables = kFluidEnables,
                               .rescale = {"res", "width", "height"}};

// The one page entry links PageKind::Fluid to its title and kFluidPage.
constexpr OwnPage kPages[] = {{PageKind::Fluid, "FLUID page", &kFluidPage}};

// ---------------------------------------------------------------- markup
constexpr ParamRow kParams[] = {
    Param("res",         "Res"),
    Param("autodesign",  "Autodisign"),
    Param("density",     "FluidDensity"),
    Param("fishnum",     "NFish"),
    Param("rainsize",    "RSize"),
    Param("rainfactor",  "RFactor"),
    Param("srainsize",   "SRSize"),
    Param("srainfactor", "SRFactor"),
    Param("volcano",     "Volcano"),
};

// ---------------------------------------------------------------- publishing
constexpr CopyItem kFiles[] = {File("fxfluid.class")};
// clang-format on

}  // namespace

// Only the class file is copied. The stored key Autodisign is spelled the same in the check box
// and in the autodesign parameter, which finds the value by that spelling, so both must change
// together.
constexpr AppletInfo kFluid{
    .key = "FLUID",
    .folder = "fluid",
    .mainClass = "fxfluid.class",
    .demoPage = "fxfluid.html",
    .scrollText = "fluidscr.txt",
    .description = "This applet can simulate fluid wavings.",
    .pages = kPages,
    .markup = {.params = kParams},
    .files = kFiles,
};

}  // namespace velk::applets
