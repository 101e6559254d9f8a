// LAKE, a picture reflected in rippling water below it: its page, its markup and its files.

#include "core/catalog/applets/shared_rows.h"

namespace velk::applets {

namespace {

// clang-format off
// ---------------------------------------------------------------- LAKE page
constexpr FieldRow kLakeFields[] = {
    Group("size", "Size", {}, 1).Span(2),
    Group("wind", "Wind", {}, 2).Span(4),
    ImageFileBox(0),
    FileBrowse(0),
    // The picture and its mirror image, times the resolution.
    WidthBox("size", 0, 0).Flags(kReadOnly),
    HeightBox("size", 0, 0).Flags(kReadOnly),
    Resolution({}, 1),
    List("intensity", "Intensity", k0to20, "wind", 0).Item("Wind", "10").Tip("Metereologic situation (0=no waving...20=uragan)"),
    Edit("varSpeed", "Var. speed", "wind", 0).Text("WindVarVal").Digits().Max(3).Tip("Wind variation speed (0..200)"),
    Spin("varSpeedSpin", "varSpeed", "wind", 0),
    List("varMin", "Var.min", k0to20, "wind", 1).Item("WindVMin", "5").Tip("Min speed value of wind reached"),
    List("varMax", "Var. max", k0to20, "wind", 1).Item("WindVMax", "15").Tip("Max speed value of wind reached"),
    Edit("waveSpeed", "Wave speed", {}, 3).Text("WaveSpeed").Digits().Max(3).Tip("Wave speed (1..200)"),
    Spin("waveSpeedSpin", "waveSpeed", {}, 3),
    Edit("perspective", "Perspective", {}, 3).Text("Perspective").Digits().Max(3).Tip("Perspective distortion of waving (1..100)"),
    Spin("perspectiveSpin", "perspective", {}, 3),
    Edit("farWaving", "Farwaving", {}, 4).Text("FarWaving").Digits().Max(5).Tip("Intensity of waving at horizon (1..10000)"),
    Spin("farWavingSpin", "farWaving", {}, 4),
    TextscrollSwitch(5),
};
// The image must be picked. The four ranges equal the last two numbers of the matching spin rules
// below, from varSpeed 0..200 to farWaving 1..10000. A typed value outside its range, such as a
// wave speed of 0, fails with its own message. When a bound changes, keep this table and
// kLakeSpins in step.
constexpr CheckRow kLakeChecks[] = {
    Required("image"),
    IntRange("varSpeed", 0, 200, "Error ! The wind variation speed range is 0...200"),
    IntRange("waveSpeed", 1, 200, "Error ! The wave speed range is 1...200"),
    IntRange("perspective", 1, 100, "Error ! The perspective range is 1...100"),
    IntRange("farWaving", 1, 10000, "Error ! The farwaving range is 1...10000"),
};
// Each rule names a spin from the field table, and that spin's field row names the edit it drives.
// The last two numbers equal the bounds checked above. The second number is 5 for the first three
// spins and 50 for farWaving.
constexpr SpinRule kLakeSpins[] = {
    {"varSpeedSpin", 5, 0, 200},
    {"waveSpeedSpin", 5, 1, 200},
    {"perspectiveSpin", 5, 1, 100},
    {"farWavingSpin", 50, 1, 10000},
};
// A heightFactor of 2 leaves room for the picture and its mirror image, as the width box comment
// says. For example, a 100 by 60 picture at resolution 1 gives an applet of 100 by 120. LENS also
// sets nameBeforeCopy.
constexpr PickerRule kLakePickers[] = {
    {.button = "browse", .nameField = "image", .size = PickerSize::SetSize,
     .heightFactor = 2, .nameBeforeCopy = true},
};
// The wind intensity keeps the size that the picture gave.
constexpr PageTable kLakePage{.fields = kLakeFields, .checks = kLakeChecks,
                              .spins = kLakeSpins, .pickers = kLakePickers,
                              .rescale = {"res", "width", "height", true}};

// The one page entry links PageKind::Lake to its title and kLakePage.
constexpr OwnPage kPages[] = {{PageKind::Lake, "LAKE page", &kLakePage}};

// ---------------------------------------------------------------- markup
constexpr ParamRow kParams[] = {
    Param("res",         "Res"),
    Param("image",       "ImageFile"),
    Param("wavspeed",    "WaveSpeed"),
    Param("perspective", "Perspective"),
    Param("farwaving",   "FarWaving"),
    Param("wind",        "Wind"),
    Param("windvarval",  "WindVarVal"),
    Param("windvarmin",  "WindVMin"),
    Param("windvarmax",  "WindVMax"),
};

// ---------------------------------------------------------------- publishing
constexpr CopyItem kFiles[] = {File("fxlake.class"), FileOf("ImageFile")};
// clang-format on

}  // namespace

// The intensity list stores Wind, which the wind parameter writes. FileOf("ImageFile") copies the
// picked picture next to the class file, and infoText names an extra text file.
constexpr AppletInfo kLake{
    .key = "LAKE",
    .folder = "lake",
    .mainClass = "fxlake.class",
    .demoPage = "fxlake.html",
    .scrollText = "lakescr.txt",
    .infoText = "fxlake.txt",
    .description =
        "This applet generates a reflection effect under and GIF/JPG image. It looks like the "
        "other lake applets, but the reflection is calculated in real time and needs about ten "
        "times less memory.",
    .pages = kPages,
    .markup = {.params = kParams},
    .files = kFiles,
};

}  // namespace velk::applets
