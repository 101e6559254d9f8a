// The pages of the applets that animate a picture or a water surface: WATER,
// FLUID, LAKE, LENS, BUMP, DEFORM, WARP and ROT. Each page is its table;
// LENS, DEFORM and ROT add the few rules a table cannot say. Fields are
// listed in the order their keys are loaded and saved; rows and groups say
// where they sit.

#include <algorithm>
#include <string>

#include "core/pages/image_surface_pages.h"
#include "core/pages/table_page.h"
#include "core/text/numbers.h"

namespace velk {

namespace {

// clang-format off
constexpr std::string_view k0to2[] = {"0", "1", "2"};
constexpr std::string_view k0to8[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8"};
constexpr std::string_view k0to20[] = {"0",  "1",  "2",  "3",  "4",  "5",  "6",
                                       "7",  "8",  "9",  "10", "11", "12", "13",
                                       "14", "15", "16", "17", "18", "19", "20"};
constexpr std::string_view k1to3[] = {"1", "2", "3"};
constexpr std::string_view k1to5[] = {"1", "2", "3", "4", "5"};
constexpr std::string_view k1to8[] = {"1", "2", "3", "4", "5", "6", "7", "8"};
constexpr std::string_view k2to6[] = {"2", "3", "4", "5", "6"};
constexpr std::string_view k3to9[] = {"3", "4", "5", "6", "7", "8", "9"};
constexpr std::string_view k5to20[] = {"5",  "6",  "7",  "8",  "9",  "10", "11", "12",
                                       "13", "14", "15", "16", "17", "18", "19", "20"};
constexpr std::string_view kRotModes[] = {"Zoom and rotate", "Rotate only", "Zoom only",
                                          "Distort only", "Zoom and distort", "Automatic"};

constexpr std::string_view kRange1to511 = "Error ! The parameter range is 1...511";
constexpr std::string_view kRange2000 = "Error ! The parameter range is -2000...2000";
constexpr std::string_view kRange0to25 = "Error ! The parameter range is 0...25";
constexpr std::string_view kRange0to80 = "Error ! The parameter range is 0...80";
constexpr std::string_view kXOffset = "Error ! The X offset range is 1...19";
constexpr std::string_view kYOffset = "Error ! The Y offset range is 1...19";
constexpr std::string_view kPowersOfTwo =
    "Error ! The image size must be powers of 2, es: 64*64,128*64,256*128,16*16...";
constexpr std::string_view kBackgroundSize =
    "Error ! The background image width and height must equal the applet size divided by resolution";

// The picture box and its "Browse..." of the WATER, DEFORM, WARP and ROT pages.
constexpr FieldRow ImageBox(std::string_view key, int row) {
    return Edit("image", "Image", {}, row).Text(key).Max(kPathLength).Tip("Image to manipulate").Span(4);
}
constexpr FieldRow ImageBrowse(int row) {
    return Button("browse", "Browse...", {}, row).Tip("Search for image file");
}
// The same pair as the LAKE, LENS and BUMP pages label it.
constexpr FieldRow ImageFileBox(int row) {
    return Edit("image", "Image file", {}, row).Text("ImageFile").Max(kPathLength).Tip("Filename of the picture to display").Span(4);
}
constexpr FieldRow FileBrowse(int row) {
    return Button("browse", "Browse...", {}, row).Tip("Browse for file/path");
}
constexpr FieldRow Resolution(int row) {
    return List("res", "Resolution", k1to8, {}, row).Flags(kSorted).Item("Res", "1").Tip("Resolution of applet/image");
}

// ---------------------------------------------------------------- WATER
constexpr FieldRow kWaterFields[] = {
    Group("size", "Size", {}, 1).Span(2),
    Group("rain", "Rain", {}, 3).Span(2),
    Group("squareRain", "Square rain", {}, 3).Span(2),
    Group("fixed", {}, {}, 4).Span(4),
    ImageBox("ImageFile", 0),
    ImageBrowse(0),
    // Filled from the picked image and the resolution.
    WidthBox("size", 0, 0).Flags(kReadOnly),
    HeightBox("size", 0, 0).Flags(kReadOnly),
    Resolution(1),
    Check("autodesign", "Autodesign", {}, 2).YesNo("Autodisign").Tip("Enable/disable automatic slideshow effects"),
    List("density", "Fluid density", k2to6, {}, 1).Flags(kSorted).Item("FluidDensity", "4").Tip("Density of fluid"),
    Edit("rainSize", "Size", "rain", 0).Text("RSize").Digits().Max(3).Tip("Drops size (0..128, 0 disabled)"),
    Edit("rainFactor", "Factor", "rain", 0).Text("RFactor").Digits().Max(3).Tip("Drops frequency"),
    Edit("squareSize", "Size", "squareRain", 0).Text("SRSize").Digits().Max(3).Tip("Drops size (0..4, 0 disabled)"),
    Edit("squareFactor", "Factor", "squareRain", 0).Text("SRFactor").Digits().Max(3).Tip("Drops frequency"),
    Check("fixDrops", "Fix drops", "fixed", 0).YesNo("FixDropValue").Tip("Enable/disable fix drops"),
    Edit("fixX", "X", "fixed", 0).Text("FixDropX").Digits().Max(4).Tip("X coord of fixed drops"),
    Edit("fixY", "Y", "fixed", 0).Text("FixDropY").Digits().Max(4).Tip("Y coord of fixed drops"),
    Edit("fixSize", "Size", "fixed", 0).Text("FixDropS").Digits().Max(4).Tip("Size of fixed drops"),
    Edit("fixFactor", "Factor", "fixed", 0).Text("FixDropF").Digits().Max(4).Tip("Factor of fixed drops"),
    List("fish", "Fish number", k0to2, {}, 2).Flags(kSorted).Item("NFish", "0").Tip("Fish number"),
    Check("cross", "Cross", {}, 5).YesNo("Cross").Tip("Enable/disable cross effect"),
    Edit("crossFactor", "Factor", {}, 5).Text("CrossFact").Digits().Max(5).Tip("Timer between one cross and another"),
    Check("light", "Light", {}, 5).YesNo("Light").Tip("Enable/disable light shade effect"),
    TextscrollSwitch(6),
};
constexpr CheckRow kWaterChecks[] = {
    // The rain boxes count also while "Autodesign" disables them.
    Required("rainSize"), Required("rainFactor"), Required("squareSize"), Required("squareFactor"),
    {.kind = CheckKind::Required, .field = "crossFactor", .message = "Cross factor can't be null"},
    Required("fixX").If(When::Enabled), Required("fixY").If(When::Enabled),
    Required("fixSize").If(When::Enabled), Required("fixFactor").If(When::Enabled),
};
constexpr EnableRule kWaterEnables[] = {
    {"autodesign", EnableWhen::Unchecked, "rainSize"},
    {"autodesign", EnableWhen::Unchecked, "rainFactor"},
    {"autodesign", EnableWhen::Unchecked, "squareSize"},
    {"autodesign", EnableWhen::Unchecked, "squareFactor"},
    {"autodesign", EnableWhen::Unchecked, "fish"},
    // Switched-off fixed drops are stored as zeros.
    {"fixDrops", EnableWhen::Checked, "fixX", true, "0"},
    {"fixDrops", EnableWhen::Checked, "fixY", true, "0"},
    {"fixDrops", EnableWhen::Checked, "fixSize", true, "0"},
    {"fixDrops", EnableWhen::Checked, "fixFactor", true, "0"},
    {"cross", EnableWhen::Checked, "crossFactor"},
};
constexpr PickerRule kWaterPickers[] = {{"browse", "image", PickerSize::SetSize}};
constexpr PageTable kWaterPage{.fields = kWaterFields, .checks = kWaterChecks,
                               .enables = kWaterEnables, .pickers = kWaterPickers,
                               .rescale = {"res", "width", "height"}};

// ---------------------------------------------------------------- FLUID
constexpr FieldRow kFluidFields[] = {
    Group("size", "Size", {}, 0).Span(2),
    Group("rain", "Rain", {}, 2).Span(2),
    Group("squareRain", "Square rain", {}, 2).Span(2),
    WidthBox("size", 0, 0),
    HeightBox("size", 0, 0),
    Resolution(0),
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
constexpr CheckRow kFluidChecks[] = {
    Required("rainSize"), Required("rainFactor"), Required("squareSize"), Required("squareFactor"),
};
constexpr EnableRule kFluidEnables[] = {
    {"autodesign", EnableWhen::Unchecked, "rainSize"},
    {"autodesign", EnableWhen::Unchecked, "rainFactor"},
    {"autodesign", EnableWhen::Unchecked, "squareSize"},
    {"autodesign", EnableWhen::Unchecked, "squareFactor"},
    {"autodesign", EnableWhen::Unchecked, "fish"},
};
constexpr PageTable kFluidPage{.fields = kFluidFields, .checks = kFluidChecks,
                               .enables = kFluidEnables,
                               .rescale = {"res", "width", "height"}};

// ---------------------------------------------------------------- LAKE
constexpr FieldRow kLakeFields[] = {
    Group("size", "Size", {}, 1).Span(2),
    Group("wind", "Wind", {}, 2).Span(4),
    ImageFileBox(0),
    FileBrowse(0),
    // The picture and its mirror image, times the resolution.
    WidthBox("size", 0, 0).Flags(kReadOnly),
    HeightBox("size", 0, 0).Flags(kReadOnly),
    Resolution(1),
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
constexpr CheckRow kLakeChecks[] = {
    Required("image"),
    IntRange("varSpeed", 0, 200, "Error ! The wind variation speed range is 0...200"),
    IntRange("waveSpeed", 1, 200, "Error ! The wave speed range is 1...200"),
    IntRange("perspective", 1, 100, "Error ! The perspective range is 1...100"),
    IntRange("farWaving", 1, 10000, "Error ! The farwaving range is 1...10000"),
};
constexpr SpinRule kLakeSpins[] = {
    {"varSpeedSpin", 5, 0, 200},
    {"waveSpeedSpin", 5, 1, 200},
    {"perspectiveSpin", 5, 1, 100},
    {"farWavingSpin", 50, 1, 10000},
};
constexpr PickerRule kLakePickers[] = {
    {.button = "browse", .nameField = "image", .size = PickerSize::SetSize,
     .heightFactor = 2, .nameBeforeCopy = true},
};
// The wind intensity keeps the size that the picture gave.
constexpr PageTable kLakePage{.fields = kLakeFields, .checks = kLakeChecks,
                              .spins = kLakeSpins, .pickers = kLakePickers,
                              .rescale = {"res", "width", "height", true}};

// ---------------------------------------------------------------- LENS
constexpr FieldRow kLensFields[] = {
    Group("size", "Size", {}, 1).Span(2),
    Group("distortion", {}, {}, 4).Span(4),
    ImageFileBox(0),
    FileBrowse(0),
    // The picture's own size: the lens has no resolution.
    WidthBox("size", 0, 0).Flags(kReadOnly),
    HeightBox("size", 0, 0).Flags(kReadOnly),
    Edit("lensWidth", "Lens width", {}, 2).Text("LensWidth").Digits().Max(4).Tip("Lens width (suggested: 45)"),
    Edit("zoom", "Zoom factor", {}, 2).Text("ZoomFactor").Digits().Max(2).Tip("Ability of zooming of the lens (0 .. 35)"),
    List("xSpeed", "X Speed", k0to8, {}, 3).Item("XSpeed", "2").Tip("Horizontal speed of automatic movement"),
    List("ySpeed", "Y Speed", k0to8, {}, 3).Item("YSpeed", "1").Tip("Vertical speed of automatic movement"),
    Check("interactive", "Interactive mode", {}, 1).YesNo("Interactive").Tip("Enable/disable interactive mode"),
    Check("distort", "Distortion", "distortion", 0).YesNo("Distorsion").Tip("Enable/disable distortion effect"),
    List("diagonal", "Diagonal", k5to20, "distortion", 0).Item("DiagDist", "10").Tip("Diagonal distortion"),
    Edit("xy", "XY", "distortion", 0).Text("XYDist").Max(3).Tip("Nightmare distortion (-40 .. 40)"),
};
constexpr CheckRow kLensChecks[] = {
    Required("image"),
    Required("lensWidth"),
    CustomCheck("lensWidth"),  // at most half the smaller side
    IntRange("zoom", 0, 30, "Error ! The zoom factor range is 0...30"),
    IntRange("xy", -40, 40, "Error ! The xy distortion range is -40...+40"),
};
constexpr EnableRule kLensEnables[] = {
    {"distort", EnableWhen::Checked, "diagonal"},
    {"distort", EnableWhen::Checked, "xy"},
};
constexpr PickerRule kLensPickers[] = {
    {.button = "browse", .nameField = "image", .size = PickerSize::SetSize, .nameBeforeCopy = true},
};
constexpr PageTable kLensPage{.fields = kLensFields, .checks = kLensChecks,
                              .enables = kLensEnables, .pickers = kLensPickers};

// ---------------------------------------------------------------- BUMP
constexpr std::string_view kBumpSizes =
    "Error ! The bump image and altenative bump image must be of the same size";

constexpr FieldRow kBumpFields[] = {
    Group("size", "Size", {}, 1).Span(2),
    Group("alternative", {}, {}, 2).Span(6),
    Group("angle", "Angle", {}, 4).Span(2),
    Group("light", "Light", {}, 4).Span(3),
    ImageFileBox(0),
    FileBrowse(0),
    WidthBox("size", 0, 0).Flags(kReadOnly),
    HeightBox("size", 0, 0).Flags(kReadOnly),
    Resolution(1),
    Check("useAlternative", "Alternative bumpmap image", "alternative", 0).Optional("AltImageFile", "altImage").Tip("Specify if you want to use a separate bump-image").Span(2),
    Edit("altImage", "Image file", "alternative", 1).Flags(kDisabled).Max(kPathLength).Tip("File path bump-image").Span(4),
    Button("altBrowse", "Browse...", "alternative", 1).Flags(kDisabled).Tip("Browse for file/path"),
    List("bumpHeight", "Bump height", k1to5, {}, 3).Item("BumpEight", "1").Tip("Change the bump height"),
    List("lightSize", "Light size", k3to9, {}, 3).Flags(kSorted).Item("LightSize", "9").Tip("Change the lightsource size"),
    Check("interactive", "Interactive mode", {}, 3).YesNo("InterativeMode").Tip("Enable/disable interactive mode"),
    Edit("angleX", "X", "angle", 0).Text("AngleX").Digits().Max(2).Tip("The mov. of the lightsource in the horizontal dir. (suggested: 0..10)"),
    Edit("angleY", "Y", "angle", 0).Text("AngleY").Digits().Max(2).Tip("The mov. of the lightsource in the vertical dir. (suggested: 0..10)"),
    Edit("lightMin", "Min", "light", 0).Text("LMin").Digits().Max(3).Tip("Light min (1..511)"),
    Edit("lightMax", "Max", "light", 0).Text("LMax").Digits().Max(3).Tip("Light max (1..511)"),
    Edit("lightPower", "Power", "light", 0).Text("LPower").Digits().Max(3).Tip("Light power (1..100)"),
    TextscrollSwitch(5),
};
constexpr CheckRow kBumpChecks[] = {
    Required("image"), Required("angleX"), Required("angleY"),
    IntRange("lightMin", 1, 511, kRange1to511),
    IntRange("lightMax", 1, 511, kRange1to511),
    Required("altImage").If(When::Enabled),
};
constexpr EnableRule kBumpEnables[] = {
    {"useAlternative", EnableWhen::Checked, "altImage", true},
    {"useAlternative", EnableWhen::Checked, "altBrowse"},
};
constexpr PickerRule kBumpPickers[] = {
    {.button = "browse", .nameField = "image", .size = PickerSize::SameAsPicture,
     .message = kBumpSizes, .other = "altImage", .setSize = true, .nameBeforeCopy = true},
    {.button = "altBrowse", .nameField = "altImage", .size = PickerSize::SameAsPicture,
     .message = kBumpSizes, .other = "image"},
};
constexpr PageTable kBumpPage{.fields = kBumpFields, .checks = kBumpChecks,
                              .enables = kBumpEnables, .pickers = kBumpPickers,
                              .rescale = {"res", "width", "height"}};

// ---------------------------------------------------------------- DEFORM
constexpr FieldRow kDeformFields[] = {
    Group("size", "Size", {}, 1).Span(2),
    Group("distortion", "Distortion", {}, 2).Span(4),
    Group("waves", {}, {}, 3).Span(4),
    ImageBox("Image", 0),
    ImageBrowse(0),
    WidthBox("size", 0, 0).Flags(kReadOnly),
    HeightBox("size", 0, 0).Flags(kReadOnly),
    Resolution(1),
    Edit("value", "Value", "distortion", 0).Text("DistValue").Digits().Max(3).Tip("Change the kind of wave (0..500)"),
    Edit("factor", "Factor", "distortion", 0).Text("DistFactor").Digits().Max(3).Tip("Controls the distortion factor (1..100)"),
    Edit("speed", "Speed", "distortion", 0).Text("DistSpeed").Digits().Max(2).Tip("Speed of waves (1..50)"),
    Edit("offset", "Offset", "distortion", 0).Text("DistOffset").Digits().Max(4).Tip("Value near image width"),
    Edit("xv1", "X v1", "waves", 0).Text("Xv1").Digits().Max(2).Tip("X offset between the two radial waves (1..19)"),
    Edit("yv1", "Y v1", "waves", 0).Text("Yv1").Digits().Max(2).Tip("Y offset between the two radial waves (1..19)"),
    Edit("xv2", "X v2", "waves", 0).Text("Xv2").Digits().Max(2).Tip("X offset between the two radial waves (1..19)"),
    Edit("yv2", "Y v2", "waves", 0).Text("Yv2").Digits().Max(2).Tip("Y offset between the two radial waves (1..19)"),
    TextscrollSwitch(4),
};
// Text that is no number counts as 0 here.
constexpr CheckRow kDeformChecks[] = {
    IntRangeLoose("value", 0, 500, "Error ! The distortion value range is 0...500"),
    IntRangeLoose("factor", 1, 100, "Error ! The distortion factor range is 1...100"),
    IntRangeLoose("speed", 1, 50, "Error ! The distortion speed range is 1...50"),
    CustomCheck("offset", "Error ! The distortion offset range is 0 to image width"),
    IntRangeLoose("xv1", 1, 19, kXOffset),
    IntRangeLoose("yv1", 1, 19, kYOffset),
    IntRangeLoose("xv2", 1, 19, kXOffset),
    IntRangeLoose("yv2", 1, 19, kYOffset),
};
constexpr PickerRule kDeformPickers[] = {{"browse", "image", PickerSize::SetSize}};
constexpr PageTable kDeformPage{.fields = kDeformFields, .checks = kDeformChecks,
                                .pickers = kDeformPickers,
                                .rescale = {"res", "width", "height"}};

// ---------------------------------------------------------------- WARP
constexpr FieldRow kWarpFields[] = {
    Group("size", "Size", {}, 1).Span(2),
    Group("spiral", "Spiral", {}, 2).Span(4),
    Group("breath", "Breath", {}, 3).Span(4),
    ImageBox("ImageFile", 0),
    ImageBrowse(0),
    WidthBox("size", 0, 4),
    HeightBox("size", 0, 4),
    List("res", "Resolution", k1to8, {}, 1).Item("Res", "1").Tip("Applet resolution"),
    List("mode", "Mode", k1to3, {}, 1).Item("WarpMode", "1").Tip("Distortion parameter"),
    Edit("start1", "Start", "spiral", 0).Text("WStart1").Max(5).Tip("Spiral parameter (-2000...2000)"),
    Edit("add1", "Add", "spiral", 0).Text("WAdd1").Digits().Max(2).Tip("Spiral parameter (0...25)"),
    Edit("min1", "Min", "spiral", 0).Text("WMin1").Max(5).Tip("Spiral parameter (-2000...2000)"),
    Edit("max1", "Max", "spiral", 0).Text("WMax1").Max(5).Tip("Spiral parameter (-2000...2000)"),
    Edit("start2", "Start", "breath", 0).Text("WStart2").Max(5).Tip("Breath parameter (-2000...2000)"),
    Edit("add2", "Add", "breath", 0).Text("WAdd2").Digits().Max(2).Tip("Breath parameter (0...25)"),
    Edit("min2", "Min", "breath", 0).Text("WMin2").Max(5).Tip("Breath parameter (-2000...2000)"),
    Edit("max2", "Max", "breath", 0).Text("WMax2").Max(5).Tip("Breath parameter (-2000...2000)"),
    TextscrollSwitch(4),
};
constexpr CheckRow kWarpChecks[] = {
    Required("image"),
    IntRange("start1", -2000, 2000, kRange2000),
    IntRange("add1", 0, 25, kRange0to25),
    IntRange("min1", -2000, 2000, kRange2000),
    IntRange("max1", -2000, 2000, kRange2000),
    IntRange("start2", -2000, 2000, kRange2000),
    IntRange("add2", 0, 25, kRange0to25),
    IntRange("min2", -2000, 2000, kRange2000),
    IntRange("max2", -2000, 2000, kRange2000),
};
constexpr PickerRule kWarpPickers[] = {{"browse", "image", PickerSize::PowersOfTwo, kPowersOfTwo}};
constexpr PageTable kWarpPage{.fields = kWarpFields, .checks = kWarpChecks,
                              .pickers = kWarpPickers};

// ---------------------------------------------------------------- ROT
constexpr FieldRow kRotFields[] = {
    Group("size", "Size", {}, 2).Span(2),
    Group("zoom", "Zoom", {}, 5).Span(3),
    Group("distortion", "Distortion", {}, 4).Span(3),
    Group("pause", "Pause", {}, 5).Span(2),
    ImageBox("ImageFile", 0),
    ImageBrowse(0),
    Edit("backImage", "Background image", {}, 1).Text("BackImage").Max(kPathLength).Tip("Background image path").Span(4),
    Button("backBrowse", "Browse...", {}, 1).Tip("Browse for background image"),
    WidthBox("size", 0, 4),
    HeightBox("size", 0, 4),
    List("res", "Resol.", k1to8, {}, 2).Item("Res", "1").Tip("Applet resolution"),
    List("mode", "Rotate mode", kRotModes, {}, 3).Item("RotMode", "Automatic").Tip("Applet modality").Span(2),
    Check("tile", "Tile image", {}, 3).YesNo("TileImage").Tip("Fill the applet area tiling the image"),
    ColourButton("backColour", "Background color...", {}, 3).ColourKeys("BackColorR", "BackColorG", "BackColorB").Tip("Change background color"),
    Edit("distValue", "Value", "distortion", 0).Text("DistValue").Digits().Max(3).Tip("Overall distortion strength (1..255)"),
    List("rotSpeed", "Rot. speed", k1to8, {}, 4).Item("RSpeed", "2").Tip("Speed of rotation effect"),
    Edit("zoomMin", "Min", "zoom", 0).Text("ZoomMin").Digits().Max(2).Tip("Min. factor of zoom (0..80)"),
    Edit("zoomMax", "Max", "zoom", 0).Text("ZoomMax").Digits().Max(2).Tip("Max factor of zoom (0..80)"),
    Edit("zoomSpeed", "Speed", "zoom", 0).Text("ZoomSpeed").Digits().Max(2).Tip("Zoom speed (1..20)"),
    List("modiX", "X", k0to8, "distortion", 0).Item("Modix", "1").Tip("Horizontal distortion (0..8)"),
    List("modiY", "Y", k0to8, "distortion", 0).Item("Modiy", "2").Tip("Vertical distortion (0..8)"),
    Edit("pause1", "First", "pause", 0).Text("Auto1").Digits().Max(5).Tip("Pause between \"Zoom only\" and \"Zoom and rotate\""),
    Edit("pause2", "Second", "pause", 0).Text("Auto2").Digits().Max(5).Tip("Pause between \"Zoom and rotate\" and \"Zoom and distortion\""),
    TextscrollSwitch(6),
};
constexpr CheckRow kRotChecks[] = {
    Required("image"),
    IntRange("zoomMin", 0, 80, kRange0to80).If(When::Enabled),
    IntRange("zoomMax", 0, 80, kRange0to80).If(When::Enabled),
    IntRange("zoomSpeed", 1, 20, "Error ! The parameter range is 1...20").If(When::Enabled),
    // 0 passes although the message names 1.
    IntRange("pause1", 0, 10000, "Error ! The parameter range is 1...10000").If(When::Enabled),
    IntRange("pause2", 0, 10000, "Error ! The parameter range is 0...10000").If(When::Enabled),
    IntRange("distValue", 1, 255, "Error ! The parameter range is 1...255"),
};
constexpr EnableRule kRotEnables[] = {
    {"tile", EnableWhen::Unchecked, "backImage"},
    {"tile", EnableWhen::Unchecked, "backBrowse"},
    {"tile", EnableWhen::Unchecked, "backColour"},
};
constexpr PickerRule kRotPickers[] = {
    {"browse", "image", PickerSize::PowersOfTwo, kPowersOfTwo},
    {.button = "backBrowse", .nameField = "backImage", .size = PickerSize::SizeByResolution,
     .message = kBackgroundSize, .other = "res"},
};
constexpr PageTable kRotPage{.fields = kRotFields, .checks = kRotChecks,
                             .enables = kRotEnables, .pickers = kRotPickers};

// Which controls each rotate mode uses.
struct RotModeRow {
    std::string_view mode;
    bool rotSpeed;
    bool zoomRange;
    bool zoomSpeed;
    bool distortion;
    bool pauses;
};
constexpr RotModeRow kRotModeRows[] = {
    {"Zoom and rotate",  true,  true,  true,  false, false},
    {"Rotate only",      true,  false, false, false, false},
    {"Zoom only",        false, true,  true,  false, false},
    {"Distort only",     true,  false, false, true,  false},
    {"Zoom and distort", true,  true,  true,  true,  false},
    {"Automatic",        true,  true,  true,  true,  true},
};
// clang-format on

// LENS: the lens must fit in half of the picture's smaller side.
class LensPage : public TablePage {
  public:
    LensPage() : TablePage(kLensPage) {}

  protected:
    bool CustomCheck(const CheckRow& check) override {
        const long width = ParseLeadingInt(Ctl("width").text);
        const long height = ParseLeadingInt(Ctl("height").text);
        const long half = std::min(width, height) / 2;
        if (ParseLeadingInt(Ctl(check.field).text) <= half)
            return true;
        return Refuse(Id(check.field),
                      "Error ! Value can't be grater than " + std::to_string(half));
    }
};

// DEFORM: the wave offset lies between 0 and the applet width.
class DeformPage : public TablePage {
  public:
    DeformPage() : TablePage(kDeformPage) {}

  protected:
    bool CustomCheck(const CheckRow& check) override {
        const long offset = ParseLeadingInt(Ctl(check.field).text);
        if (offset >= 0 && offset <= ParseLeadingInt(Ctl("width").text))
            return true;
        return Refuse(Id(check.field), check.message);
    }
};

// ROT: the rotate mode decides which speeds, zooms, distortions and pauses
// are in use; a text that names no mode changes nothing.
class RotPage : public TablePage {
  public:
    RotPage() : TablePage(kRotPage) {}

  protected:
    void OnChanged(ControlId id) override {
        if (id != Id("mode"))
            return;
        const std::string mode = Model().Get(id).SelectedText();
        for (const RotModeRow& row : kRotModeRows) {
            if (row.mode != mode)
                continue;
            Ctl("rotSpeed").enabled = row.rotSpeed;
            Ctl("zoomMin").enabled = row.zoomRange;
            Ctl("zoomMax").enabled = row.zoomRange;
            Ctl("zoomSpeed").enabled = row.zoomSpeed;
            Ctl("modiX").enabled = row.distortion;
            Ctl("modiY").enabled = row.distortion;
            Ctl("distValue").enabled = row.distortion;
            Ctl("pause1").enabled = row.pauses;
            Ctl("pause2").enabled = row.pauses;
        }
    }
};

}  // namespace

std::unique_ptr<PageBehaviour> MakeImageEffectPage(PageKind kind) {
    switch (kind) {
        case PageKind::Water:
            return MakeTablePage(kWaterPage);
        case PageKind::Fluid:
            return MakeTablePage(kFluidPage);
        case PageKind::Lake:
            return MakeTablePage(kLakePage);
        case PageKind::Lens:
            return std::make_unique<LensPage>();
        case PageKind::Bump:
            return MakeTablePage(kBumpPage);
        case PageKind::Deform:
            return std::make_unique<DeformPage>();
        case PageKind::Warp:
            return MakeTablePage(kWarpPage);
        case PageKind::Rot:
            return std::make_unique<RotPage>();
        default:
            return nullptr;
    }
}

}  // namespace velk
