// The pages of the applets that compute their picture from numbers alone
// (FIRE, PLASMA, BLOBS, LIFE2D, MANDEL, IFSFRACT, GALAXY) and the HUEROT
// page. Each page is its table; the engine in table_page.cpp does the rest.
// Fields are listed in the order their keys are loaded and saved; rows and
// groups say where they sit.

#include "core/pages/page_registry.h"
#include "core/pages/table_page.h"

namespace velk {

namespace {

// clang-format off
constexpr std::string_view k0to7[] = {"0", "1", "2", "3", "4", "5", "6", "7"};
// The list entries are text, and every Item default in this file's tables is one of its list's
// entries, such as "2" for XRes in k1to8 or "12" for Minspeed in k1to15.
constexpr std::string_view k0to8[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8"};
constexpr std::string_view k1to3[] = {"1", "2", "3"};
constexpr std::string_view k1to6[] = {"1", "2", "3", "4", "5", "6"};
constexpr std::string_view k1to8[] = {"1", "2", "3", "4", "5", "6", "7", "8"};
constexpr std::string_view k1to9[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9"};
constexpr std::string_view k2to8[] = {"2", "3", "4", "5", "6", "7", "8"};
// Used by the BLOBS minimum-speed list, whose default 12 lies inside it.
constexpr std::string_view k1to15[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11",
                                       "12", "13", "14", "15"};
// Feeds the MANDEL palette list, whose default "1" is the first entry.
constexpr std::string_view k1to27[] = {"1",  "2",  "3",  "4",  "5",  "6",  "7",  "8",  "9",
                                       "10", "11", "12", "13", "14", "15", "16", "17", "18",
                                       "19", "20", "21", "22", "23", "24", "25", "26", "27"};
// The GALAXY script names. The list's default "Into Sphere" is one of them, and kGalaxyEnables
// enables the list only while Random is unchecked.
constexpr std::string_view kGalaxyScripts[] = {
    "Circular Galaxy", "Sphere -> Ring", "Tubular Galaxy", "Spiral Galaxy",
    "Rotating System", "Into Sphere", "Supernova", "Sphere -> Tubular",
    "Wave -> Atom", "Cone -> Wave", "All effects one color", "All effects all colors"};
// The GALAXY palette names; the default "white" is the first entry.
constexpr std::string_view kGalaxyPalettes[] = {"white", "red->black", "blue", "red->violet",
                                                "green", "red->white"};

// These messages are shared by the IntRange checks below, and each text states the same bounds as
// the checks that use it. A change to a range must change its message too, or the user is shown
// wrong limits. For example, kRange0to127 goes with defLight's 0..127.
constexpr std::string_view kRange0to127 = "Error ! The parameter range is 0...127";
constexpr std::string_view kRange1to127 = "Error ! The parameter range is 1...127";
// Used only by gen1; its Max(4) field leaves room for four digits, enough for 2000.
constexpr std::string_view kRange8to2000 = "Error ! The parameter range is 8...2000";
// Shared by gen2 and gen3, both tipped as stretchers.
constexpr std::string_view kRange3to256 = "Error ! The parameter range is 3...256";
// Shared by the six first and second tonality edits of PLASMA.
constexpr std::string_view kRange0to255 = "Error ! The parameter range is 0...255";

// ---------------------------------------------------------------- FIRE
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
// The three range checks cover the typed FIRE edits. NotLess refuses a cut value greater than the
// cut start: a start of 40 with a value of 50 is refused, while 50 and 50 passes. The fire size
// edits get no check here.
constexpr CheckRow kFireChecks[] = {
    IntRange("defLight", 0, 127, kRange0to127),
    IntRange("cutStart", 1, 127, kRange1to127),
    IntRange("cutValue", 1, 127, kRange1to127),
    NotLess("cutStart", "cutValue", "Error ! Fire cut value can't be greater than fire start value"),
};
// Each rule names a spin control that its Spin field row ties to an edit, such as fireWidthSpin to
// fireWidth. The last two numbers of the defLight rule equal the 0..127 range that defLight is
// checked against.
constexpr SpinRule kFireSpins[] = {
    {"fireWidthSpin", 1, 1, 1024},
    {"fireHeightSpin", 1, 1, 1024},
    {"defLightSpin", 4, 0, 127},
};
// Each rule names a read-only target and the two controls it comes from. The X Res and Y Res lists
// are tipped as multiply factors, so a fire width of 160 with X Res 2 shows 320 in the Width box.
// The width and height fields carry a role but no Text key.
constexpr ProductRule kFireProducts[] = {
    {"width", "fireWidth", "xRes"},
    {"height", "fireHeight", "yRes"},
};
// FIRE is the only page in this file with spin or product rules. The designated initializers leave
// the other PageTable members at their defaults.
constexpr PageTable kFirePage{.fields = kFireFields, .checks = kFireChecks,
                              .spins = kFireSpins, .products = kFireProducts};

// ---------------------------------------------------------------- PLASMA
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
// Checked: the three generator edits and the first two tonality edits of each colour. The third
// tonality value of each colour and the speed come from fixed lists and get no check. A gen2 of 2,
// for example, is refused with the 3...256 message.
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
// PLASMA needs no enable, picker or spin rules; its size boxes come from WidthBox and HeightBox
// like most pages here.
constexpr PageTable kPlasmaPage{.fields = kPlasmaFields, .checks = kPlasmaChecks};

// ---------------------------------------------------------------- BLOBS
constexpr FieldRow kBlobsFields[] = {
    Group("size", "Size", {}, 0).Span(2),
    Group("blobs", "Blobs", {}, 0),
    Group("intensity", "Intensity", {}, 1).Span(3),
    Group("render", "Render style", {}, 2).Span(3),
    WidthBox("size", 0, 4),
    HeightBox("size", 0, 4),
    List("number", "Number", k2to8, "blobs", 0).Item("NBlobs", "3").Tip("Number of blobs"),
    Edit("i", "I", "intensity", 0).Text("BVal1").Digits().Max(5).Tip("Intensity I (suggested: 210)"),
    Edit("j", "J", "intensity", 0).Text("BVal2").Digits().Max(5).Tip("Intensity J (suggested: 35600)"),
    Edit("k", "K", "intensity", 0).Text("BVal3").Digits().Max(5).Tip("Intensity K (suggested: 35600)"),
    List("res", "Resolution", k1to8, "render", 0).Item("Res", "2").Tip("Resolution of applet/image"),
    List("minSpeed", "Min. speed", k1to15, "render", 0).Item("Minspeed", "12").Tip("Minimun speed (1..15)"),
    List("colorPal", "Color palette", k1to6, "render", 0).Item("Colorpal", "1").Tip("Number of color palette"),
    Check("sineMode", "Sine mode", {}, 3).YesNo("Sinemode").Tip("Enable/disable sine mode"),
    Check("starshape", "Starshape", {}, 3).YesNo("Starshape").Tip("Enable/disable starshape mode for blobs"),
    Check("negColor", "Negative color", {}, 3).YesNo("Negcolor").Tip("Display negative color"),
    TextscrollSwitch(4),
};
// The three intensity edits only have to be filled. There is no range check, so any value typed
// into the five-character boxes passes, including the suggested 35600.
constexpr CheckRow kBlobsChecks[] = {Required("i"), Required("j"), Required("k")};
// Only fields and checks are set; the other PageTable parts keep their defaults.
constexpr PageTable kBlobsPage{.fields = kBlobsFields, .checks = kBlobsChecks};

// ---------------------------------------------------------------- LIFE2D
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
// LIFE2D has no checks. Its values come from a sorted resolution list, from two colour buttons
// each saved under three keys, and from the editable density list.
constexpr PageTable kLife2dPage{.fields = kLife2dFields};

// ---------------------------------------------------------------- MANDEL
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
// The start edits are digit-only and just required. The four zoom edits lack Digits, so they can
// hold a minus sign as in the suggested -120, and Integer checks them instead.
constexpr CheckRow kMandelChecks[] = {
    Required("xStart"), Required("yStart"),
    Integer("xMin"), Integer("xMax"), Integer("yMin"), Integer("yMax"),
};
// MANDEL has no text scroll switch among its fields, unlike the other pages in this file.
constexpr PageTable kMandelPage{.fields = kMandelFields, .checks = kMandelChecks};

// ---------------------------------------------------------------- IFSFRACT
constexpr FieldRow kIfsfractFields[] = {
    Group("size", "Size", {}, 0).Span(2),
    WidthBox("size", 0, 0),
    HeightBox("size", 0, 0),
    Edit("dim", "Dimension", {}, 0).Text("Dim").Digits().Max(3).Tip("Iterations performed (1..32)"),
    Edit("branch", "Branches", {}, 0).Text("Branch").Digits().Max(3).Tip("Number of 'branches' made from the starting point (1..32)"),
    Edit("morph", "Morph speed", {}, 1).Text("MorphSpeed").Digits().Max(3).Tip("Controls the speed the applet tree morphs through different shapes"),
    Edit("rotSpeed", "Rotation speed", {}, 1).Text("RotSpeed").Max(3).Tip("Rotation speed within each branch of fractal (-32..32)"),
    Edit("rotSpeed2", "Rotation speed 2", {}, 1).Text("RotSpeed2").Max(3).Tip("Speed of the rotation within whole fractal (-32..32)"),
    Edit("decline", "Decline", {}, 2).Text("Decline").Max(4).Tip("Controls the decline of the length of lines drawn for each iteration (0.1..0.9)"),
    Edit("length", "Length", {}, 2).Text("Length").Digits().Max(3).Tip("Length of the starting line of the fractal (1..256)"),
    List("penSize", "Pen size", k1to3, {}, 2).Flags(kSorted).Item("PenSize", "1").Tip("Pen size"),
    Check("progress", "Progress", {}, 3).YesNo("Progress").Tip("Enable/disable the progressive pen size increasing"),
    Edit("penProgr", "Pen progr. step.", {}, 3).Text("PenProgr").Digits().Max(3).Flags(kDisabled).Tip("Progr. step (1..16)").Span(2),
    Check("progInverse", "Prog. inverse", {}, 3).YesNo("ProgInverse").Tip("Invert the progression setting"),
    Check("iterskip", "Iterskip", {}, 3).YesNo("Iterskip").Tip("Different effect"),
    ColourButton("firstColour", "First color...", {}, 4).ColourKeys("Ifs1R", "Ifs1G", "Ifs1B").Tip("Change first fractal color"),
    ColourButton("lastColour", "Last color...", {}, 4).ColourKeys("Ifs2R", "Ifs2G", "Ifs2B").Tip("Change last fractal color"),
    Check("overText", "Over text", {}, 4).YesNo("OverText").Tip("Enable/disable text over fractal"),
    ColourButton("backColour", "Background color...", {}, 4).ColourKeys("BackColorR", "BackColorG", "BackColorB").Tip("Change background color"),
    Check("backImage", "Back image", {}, 5).Optional("BackImage", "backImagePath").Tip("Enable/disable background image"),
    Edit("backImagePath", {}, {}, 5).Flags(kDisabled).Max(kPathLength).Tip("Background image path").Span(2),
    Button("backImageButton", "Background image...", {}, 5).Flags(kDisabled).Tip("Browse for background image"),
    TextscrollSwitch(6),
};
// The rotation speeds lack Digits and are checked only as integers. Decline, tipped as 0.1..0.9,
// gets Required plus DecimalZero0. penProgr is required only while enabled, and kIfsfractEnables
// ties that to the Progress box, so an empty step passes while Progress is unchecked.
constexpr CheckRow kIfsfractChecks[] = {
    Required("dim"), Required("branch"), Required("morph"),
    Integer("rotSpeed"), Integer("rotSpeed2"),
    Required("decline"), DecimalZero0("decline"),
    Required("length"),
    Required("penProgr").If(When::Enabled),
};
// Each rule names a source control, the state that enables, and a target. Back image drives both
// the path edit and its browse button. Both start with kDisabled in their field rows, so they
// become usable together when the box is checked.
constexpr EnableRule kIfsfractEnables[] = {
    {"progress", EnableWhen::Checked, "penProgr"},
    {"backImage", EnableWhen::Checked, "backImagePath", true},
    {"backImage", EnableWhen::Checked, "backImageButton"},
};
// The browse button fills backImagePath. EqualToSize pairs the pick with the message that the
// applet and the image must be the same size.
constexpr PickerRule kIfsfractPickers[] = {
    {"backImageButton", "backImagePath", PickerSize::EqualToSize,
     "Error ! The applet and background image must be the same size"},
};
// IFSFRACT is the only page here with both enable and picker rules.
constexpr PageTable kIfsfractPage{.fields = kIfsfractFields, .checks = kIfsfractChecks,
                                  .enables = kIfsfractEnables, .pickers = kIfsfractPickers};

// ---------------------------------------------------------------- GALAXY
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
// dinamic is the only GALAXY edit without Digits, since its tip allows decimals like 126.0.
// Decimal checks it only when something has been typed, so an empty box passes.
constexpr CheckRow kGalaxyChecks[] = {Decimal("dinamic").If(When::NotEmpty)};
// The script list is enabled only while Random is unchecked, so checking Random greys out the
// chosen script.
constexpr EnableRule kGalaxyEnables[] = {{"random", EnableWhen::Unchecked, "script"}};
// GALAXY's persistence edits other than dinamic carry no check here.
constexpr PageTable kGalaxyPage{.fields = kGalaxyFields, .checks = kGalaxyChecks,
                                .enables = kGalaxyEnables};

// ---------------------------------------------------------------- HUEROT
constexpr FieldRow kHuerotFields[] = {
    Group("size", "Size", {}, 0).Span(2),
    // Filled from the picked image and the resolution.
    WidthBox("size", 0, 0).Flags(kReadOnly),
    HeightBox("size", 0, 0).Flags(kReadOnly),
    List("res", "Resolution", k1to8, {}, 0).Flags(kSorted).Item("Res", "1").Tip("Resolution of applet/image"),
    Edit("image", "Image", {}, 1).Text("ImageFile").Max(kPathLength).Tip("Image to manipulate").Span(3),
    Button("browse", "Browse...", {}, 1).Tip("Search for image file"),
    Edit("hueShift", "Hueshift", {}, 2).Text("HueShift").Digits().Max(4).Tip("Speed of hue shifting (1..1000)"),
    TextscrollSwitch(3),
};
// hueShift must be filled and is then held to 0..1000 by IntRangeLoose with its own message. Its
// tip gives 1..1000.
constexpr CheckRow kHuerotChecks[] = {
    Required("hueShift"),
    IntRangeLoose("hueShift", 0, 1000, "Error ! Hueshift range is 0...1000"),
};
// Browse fills the image edit. SetSize, unlike the IFSFRACT picker's EqualToSize, gives no message
// and lets the picked image set the size boxes, which are read-only on this page.
constexpr PickerRule kHuerotPickers[] = {{"browse", "image", PickerSize::SetSize, {}}};
// rescale names the resolution list and the two size boxes, so the width and height shown follow
// both the picked image and the Res choice.
constexpr PageTable kHuerotPage{.fields = kHuerotFields, .checks = kHuerotChecks,
                                .pickers = kHuerotPickers,
                                .rescale = {"res", "width", "height"}};
// clang-format on

}  // namespace

// Maps eight kinds to their tables. The tables are namespace-scope constexpr objects, so the
// returned pointers stay valid for the whole program and must not be freed.
const PageTable* PaletteEffectPageTable(PageKind kind) {
    switch (kind) {
        case PageKind::Fire:
            return &kFirePage;
        case PageKind::Plasma:
            return &kPlasmaPage;
        case PageKind::Blobs:
            return &kBlobsPage;
        case PageKind::Life2d:
            return &kLife2dPage;
        case PageKind::Mandel:
            return &kMandelPage;
        case PageKind::Ifsfract:
            return &kIfsfractPage;
        case PageKind::Galaxy:
            return &kGalaxyPage;
        case PageKind::Huerot:
            return &kHuerotPage;
        default:
            // Every kind not listed above gets nullptr, which callers must check before use.
            return nullptr;
    }
}

}  // namespace velk
