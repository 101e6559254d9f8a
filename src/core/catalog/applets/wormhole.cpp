// WORMHOLE, a tunnel of dots: its page, its markup and its files.

#include "core/catalog/applets/shared_rows.h"

namespace velk::applets {

namespace {

// clang-format off
// The speed lists have 9 twice.
constexpr std::string_view kWormholeSpeeds[] = {"0",  "1",  "2",  "3",  "4",  "5",  "6",  "7",
                                                "8",  "9",  "9",  "10", "11", "12", "13", "14",
                                                "15", "16", "17", "18", "19", "20"};

// ---------------------------------------------------------------- WORMHOLE page
constexpr FieldRow kWormholeFields[] = {
    Group("size", "Size", {}, 0).Span(2),
    Group("speed", "Speed", {}, 1).Span(2),
    Group("pattern", "Pattern", {}, 1),
    WidthBox("size", 0, 4),
    HeightBox("size", 0, 4),
    List("xSpeed", "X", kWormholeSpeeds, "speed", 0).Item("XSpeed", "3").Tip("Horizontal scrolling speed"),
    List("ySpeed", "Y", kWormholeSpeeds, "speed", 0).Item("YSpeed", "4").Tip("Vertical scrolling speed"),
    Edit("dot", "Dot", "pattern", 0).Text("Dot").Digits().Max(2).Tip("Dot density (1...23)"),
    BackgroundColour({}, 2),
    Check("negative", "Negative", {}, 2).YesNo("Negative").Tip("Enable/disable negative effect"),
    TextscrollSwitch(3),
};
// The dot density must be a signed decimal integer from 1 to 23. "0" or "24" stops the page with
// this message. The box takes at most two digits.
constexpr CheckRow kWormholeChecks[] = {
    IntRange("dot", 1, 23, "Error ! The parameter range is 1...23"),
};
// Only fields and one check: no enable rules, picker or resolution rescale, so the size boxes are
// edited directly.
constexpr PageTable kWormholePage{.fields = kWormholeFields, .checks = kWormholeChecks};

// The applet's single own page, which pairs PageKind::Wormhole with the name "WORMHOLE page".
constexpr OwnPage kPages[] = {{PageKind::Wormhole, "WORMHOLE page", &kWormholePage}};

// ---------------------------------------------------------------- markup
constexpr ParamRow kParams[] = {
    Param("dotden",   "Dot"),
    Param("backR",    "BackColorR"),
    Param("backG",    "BackColorG"),
    Param("backB",    "BackColorB"),
    Param("xspeed",   "XSpeed"),
    Param("yspeed",   "YSpeed"),
    Param("negative", "Negative"),
};

// ---------------------------------------------------------------- publishing
constexpr CopyItem kFiles[] = {File("fxwormhole.class")};
// clang-format on

}  // namespace

// Every parameter is written quoted and verbatim, so the speeds go out as the chosen list word.
// Because of this, either of the two "9" items gives the same line. No info text is set, and
// publishing copies only fxwormhole.class.
constexpr AppletInfo kWormhole{
    .key = "WORMHOLE",
    .folder = "wormhole",
    .mainClass = "fxwormhole.class",
    .demoPage = "fxwormhole.html",
    .scrollText = "wormscr.txt",
    .description =
        "This applet generates a wormhole effect in real time (often called a dot-tunnel).",
    .pages = kPages,
    .markup = {.params = kParams},
    .files = kFiles,
};

}  // namespace velk::applets
