// LIFE2D, cells living by Conway's rules: its page, its markup and its files.

#include "core/catalog/applets/shared_rows.h"

namespace velk::applets {

namespace {

// clang-format off
// ---------------------------------------------------------------- LIFE2D page
constexpr FieldRow kLife2dFields[] = {
    Group("size", "Size", {}, 0).Span(2),
    WidthBox("size", 0, 4),
    HeightBox("size", 0, 4),
    List("res", "Resolution", k1to8, {}, 0).Flags(kSorted).Item("ResLife", "2").Tip("Life resolution"),
    ColourButton("foreColour", "Foreground color...", {}, 1).ColourKeys("ForColorR", "ForColorG", "ForColorB").Tip("Change foreground color"),
    ColourButton("backColour", "Background color...", {}, 1).ColourKeys("BackColorR", "BackColorG", "BackColorB").Tip("Change background color"),
    List("density", "Life density", k1to9, {}, 2).Flags(kEditable).Item("LifeDensity", "2").Tip("Determine the amount of lifeforms at beginning"),
    TextscrollSwitch(3),
};
// Only fields are set here: the LIFE2D page lists no check rows, enable rules or pickers.
constexpr PageTable kLife2dPage{.fields = kLife2dFields};

// The single entry ties PageKind::Life2d and its caption to kLife2dPage. That table is a constexpr
// object with static storage, so its address stays valid for the whole run.
constexpr OwnPage kPages[] = {{PageKind::Life2d, "LIFE2D page", &kLife2dPage}};

// ---------------------------------------------------------------- markup
constexpr ParamRow kParams[] = {
    Param("res",      "ResLife"),
    Param("backR",    "BackColorR"),
    Param("backG",    "BackColorG"),
    Param("backB",    "BackColorB"),
    Param("foreR",    "ForColorR"),
    Param("foreG",    "ForColorG"),
    Param("foreB",    "ForColorB"),
    Param("ldensity", "LifeDensity"),
};

// ---------------------------------------------------------------- publishing
constexpr CopyItem kFiles[] = {File("fxlife2d.class")};
// clang-format on

}  // namespace

// A constexpr const object would normally get internal linkage, but the extern declaration in
// shared_rows.h comes first, so the include must stay. The resolution list stores under "ResLife",
// not "Res", and kParams pairs "res" with that same key, so a rename must change both places.
constexpr AppletInfo kLife2d{
    .key = "LIFE2D",
    .folder = "life2d",
    .mainClass = "fxlife2d.class",
    .demoPage = "fxlife2d.html",
    .scrollText = "lifescr.txt",
    .description =
        "This applet can generate and simulate in realtime an Artificial Life, using Conway "
        "algorythm... the result is a sort of unicellular life.",
    .pages = kPages,
    .markup = {.params = kParams},
    .files = kFiles,
};

}  // namespace velk::applets
