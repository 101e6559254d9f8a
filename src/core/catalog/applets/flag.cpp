// FLAG, the waving flag of one of 34 nations: its page, its markup and its files.

#include "core/catalog/applets/shared_rows.h"

namespace velk::applets {

namespace {

// clang-format off
// The nations, numbered from 1 in the markup.
constexpr std::string_view kNations[] = {
    "Italy", "Spain", "France", "Ireland", "Austria", "Germany", "Netherlands (Holland)",
    "Belgium", "Luxembourg", "Sweden", "Norway", "Iceland", "Groenland", "Denmark", "Finland",
    "Poland", "Hungary", "Switzerland", "South Africa", "Russia", "Japan", "Israel", "Greece",
    "Usa", "Canada", "Australia", "New Zealand", "United Kingdom", "Argentina", "Peru'",
    "Venezuela", "Mexico", "Brazil", "Colombia"};

// ---------------------------------------------------------------- FLAG page
// The size is derived from the resolution and the wind, never stored.
constexpr FieldRow kFlagFields[] = {
    Group("size", "Size", {}, 0).Span(2),
    Edit("width", "Width", "size", 0).Digits().Flags(kReadOnly).Tip("Applet's x size ").Role(FieldRole::Width),
    Edit("height", "Height", "size", 0).Digits().Flags(kReadOnly).Tip("Applet's y size ").Role(FieldRole::Height),
    List("res", "Resolution", k1to8, {}, 0).Flags(kSorted).Item("FlagRes", "1").Tip("Resolution of applet/image"),
    List("pattern", "Pattern", kFlagPatterns, {}, 1).Item("FlagPattern", "Triple dots dithered 2").Tip("Style of painting").Span(2),
    Edit("speed", "Speed", {}, 1).Text("WindSpeed").Digits().Max(3).Tip("Speed of effect (1..8)"),
    List("wind", "Wind", k0to20, {}, 2).Item("Wind", "8").Tip("Metereologic situation (0=no waving...20=uragan)"),
    List("nation", "Nation", kNations, {}, 2).Flags(kSorted).Item("FlagNation", "Italy").Tip("Flag to display").Span(2),
    List("curve", "Curve", k1to5, {}, 2).Item("Curve", "3").Tip("Pertubation intensity"),
    BackgroundColour({}, 3),
    TextscrollSwitch(4),
};
// The speed edit is the only typed field on this page, and it is the only one checked. The check
// names the field by its id "speed", but the value is stored under WindSpeed, and the speed
// parameter reads it from that key.
constexpr CheckRow kFlagChecks[] = {Required("speed")};
// No enables, pickers or rescale rule are given, and width and height stay read-only.
// PageCode::Flag is shared with the FLAGLOAD page, so any handling keyed on that code applies to
// both pages alike.
constexpr PageTable kFlagPage{.fields = kFlagFields, .checks = kFlagChecks, .code = PageCode::Flag};

// The one page entry pairs PageKind::Flag with its title and the address of kFlagPage. Both have
// static storage in this unnamed namespace, so the pointer stays valid for the program's life.
constexpr OwnPage kPages[] = {{PageKind::Flag, "FLAG page", &kFlagPage}};

// ---------------------------------------------------------------- markup
constexpr ParamRow kParams[] = {
    Param          ("res",     "FlagRes"),
    Param          ("backR",   "BackColorR"),
    Param          ("backG",   "BackColorG"),
    Param          ("backB",   "BackColorB"),
    WordIndexParam ("pattern", "FlagPattern", kFlagPatterns),
    Param          ("speed",   "WindSpeed"),
    Param          ("curve",   "Curve"),
    Param          ("wind",    "Wind"),
    WordNumberParam("nation",  "FlagNation", kNations),
};

// ---------------------------------------------------------------- publishing
constexpr CopyItem kFiles[] = {File("fxflag.class")};
// clang-format on

}  // namespace

// kNations holds 34 names, matching the count in the description. The nation parameter goes
// through WordNumberParam over kNations, numbered from 1 per the comment on the array, so Italy is
// written as 1 and Colombia as 34. Reordering the array changes the number a saved nation word
// produces. The tag size follows TagSize::Flag, the same rule as FLAGLOAD, and only the class file
// is copied.
constexpr AppletInfo kFlag{
    .key = "FLAG",
    .folder = "flag",
    .mainClass = "fxflag.class",
    .demoPage = "fxflag.html",
    .scrollText = "flagscr.txt",
    .infoText = "fxflag.txt",
    .description =
        "This applet can generate an animated waving flag in real time. You can choose from the "
        "flags of 34 nations which are included.",
    .pages = kPages,
    .markup = {.size = TagSize::Flag, .params = kParams},
    .files = kFiles,
};

}  // namespace velk::applets
