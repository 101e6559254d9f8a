// The pages of FLAG and FLAGLOAD (a waving flag or picture), TMAPCUBE (a
// cube with a picture on each face), TUNNEL and TUNNEL3D (flights through
// textured tunnels), VOXEL (a landscape), WORMHOLE (a dot pattern) and
// FLOZOIDS (a swarm). Each page is its table; the flag size rule and the
// cube's face list are the code a table cannot say. Fields are listed in the
// order their keys are loaded and saved; rows and groups say where they sit.

#include <optional>
#include <string>

#include "core/catalog/applet_catalog.h"
#include "core/editors/image_list.h"
#include "core/pages/image_surface_pages.h"
#include "core/pages/table_page.h"
#include "core/text/numbers.h"

namespace velk {

namespace {

// clang-format off
constexpr std::string_view k0to20[] = {"0",  "1",  "2",  "3",  "4",  "5",  "6",
                                       "7",  "8",  "9",  "10", "11", "12", "13",
                                       "14", "15", "16", "17", "18", "19", "20"};
// The wormhole's speed lists have 9 twice.
constexpr std::string_view kWormholeSpeeds[] = {"0",  "1",  "2",  "3",  "4",  "5",  "6",  "7",
                                                "8",  "9",  "9",  "10", "11", "12", "13", "14",
                                                "15", "16", "17", "18", "19", "20"};
constexpr std::string_view k1to2[] = {"1", "2"};
constexpr std::string_view k1to5[] = {"1", "2", "3", "4", "5"};
constexpr std::string_view k1to8[] = {"1", "2", "3", "4", "5", "6", "7", "8"};
// The voxel's resolution list has 6 twice.
constexpr std::string_view kVoxelResolutions[] = {"1", "2", "3", "4", "5", "6", "6", "7", "8"};
constexpr std::string_view kPatterns[] = {
    "Small dots", "Double dots", "Stars", "Stars with central hole", "Triangles",
    "Triple dots", "Triple dots dithered 1", "Triple dots dithered 2"};
constexpr std::string_view kNations[] = {
    "Italy", "Spain", "France", "Ireland", "Austria", "Germany", "Netherlands (Holland)",
    "Belgium", "Luxembourg", "Sweden", "Norway", "Iceland", "Groenland", "Denmark", "Finland",
    "Poland", "Hungary", "Switzerland", "South Africa", "Russia", "Japan", "Israel", "Greece",
    "Usa", "Canada", "Australia", "New Zealand", "United Kingdom", "Argentina", "Peru'",
    "Venezuela", "Mexico", "Brazil", "Colombia"};
constexpr std::string_view kMovements[] = {
    "Advance", "Back", "Anticlockwise rotation", "Clockwise rotation",
    "Advance + clockwise rotation", "Advance + anticlockwise rotation",
    "Back + clockwise rotation", "Back + anticlockwise rotation"};
constexpr std::string_view kVoxelPalettes[] = {
    "red -> blue", "orange -> green", "green -> blue", "blue -> green", "green -> red",
    "blue -> red", "yellow", "yellow -> blue", "violet", "red", "violet -> green",
    "pink -> green", "blue", "blue2", "azure", "green", "green2", "gray", "blue -> yellow",
    "yellow", "azure -> red", "green -> violet", "red", "violet", "gray", "gray2", "gray3"};

// Every file-name box takes a whole path.
constexpr int kPathLength = 260;

constexpr std::string_view kRange1to127 = "Error ! The parameter range is 1...127";
constexpr std::string_view kBackgroundSize =
    "Error ! The background image width and height must equal the applet size divided by resolution";

constexpr FieldRow ImageBox(std::string_view caption, std::string_view key, int row) {
    return Edit("image", caption, {}, row).Text(key).Max(kPathLength).Tip("Image to manipulate").Span(4);
}
constexpr FieldRow ImageBrowse(int row) {
    return Button("browse", "Browse...", {}, row).Tip("Search for image file");
}
constexpr FieldRow BackgroundColour(std::string_view parent, int row) {
    return ColourButton("backColour", "Background color...", parent, row).ColourKeys("BackColorR", "BackColorG", "BackColorB").Tip("Change background color");
}
constexpr FieldRow ListBox(std::string_view name, std::string_view parent, int row) {
    return {.name = name, .kind = ControlKind::ListBox, .parent = parent, .row = row};
}

// ---------------------------------------------------------------- FLAG
// The size is derived from the resolution and the wind, never stored.
constexpr FieldRow kFlagFields[] = {
    Group("size", "Size", {}, 0).Span(2),
    Edit("width", "Width", "size", 0).Digits().Flags(kReadOnly).Tip("Applet's x size ").Role(FieldRole::Width),
    Edit("height", "Height", "size", 0).Digits().Flags(kReadOnly).Tip("Applet's y size ").Role(FieldRole::Height),
    List("res", "Resolution", k1to8, {}, 0).Flags(kSorted).Item("FlagRes", "1").Tip("Resolution of applet/image"),
    List("pattern", "Pattern", kPatterns, {}, 1).Item("FlagPattern", "Triple dots dithered 2").Tip("Style of painting").Span(2),
    Edit("speed", "Speed", {}, 1).Text("WindSpeed").Digits().Max(3).Tip("Speed of effect (1..8)"),
    List("wind", "Wind", k0to20, {}, 2).Item("Wind", "8").Tip("Metereologic situation (0=no waving...20=uragan)"),
    List("nation", "Nation", kNations, {}, 2).Flags(kSorted).Item("FlagNation", "Italy").Tip("Flag to display").Span(2),
    List("curve", "Curve", k1to5, {}, 2).Item("Curve", "3").Tip("Pertubation intensity"),
    BackgroundColour({}, 3),
    TextscrollSwitch(4),
};
constexpr CheckRow kFlagChecks[] = {Required("speed")};
constexpr PageTable kFlagPage{.fields = kFlagFields, .checks = kFlagChecks};

// ---------------------------------------------------------------- FLAGLOAD
constexpr FieldRow kFlagloadFields[] = {
    Group("size", "Size", {}, 1).Span(2),
    ImageBox("Image (size 50*33)", "FlagLoad", 0),
    ImageBrowse(0),
    Edit("width", "Width", "size", 0).Digits().Flags(kReadOnly).Tip("Applet's x size ").Role(FieldRole::Width),
    Edit("height", "Height", "size", 0).Digits().Flags(kReadOnly).Tip("Applet's y size ").Role(FieldRole::Height),
    List("res", "Resolution", k1to8, {}, 1).Flags(kSorted).Item("FlagRes", "1").Tip("Resolution of applet/image"),
    List("pattern", "Pattern", kPatterns, {}, 2).Item("FlagPattern", "Triple dots dithered 2").Tip("Style of painting").Span(2),
    Edit("speed", "Speed", {}, 2).Text("WindSpeed").Digits().Max(3).Tip("Speed of effect (1..8)"),
    List("wind", "Wind", k0to20, {}, 3).Item("Wind", "8").Tip("Metereologic situation (0=no waving...20=uragan)"),
    List("curve", "Curve", k1to5, {}, 3).Item("Curve", "3").Tip("Pertubation intensity"),
    BackgroundColour({}, 4),
    TextscrollSwitch(5),
};
constexpr CheckRow kFlagloadChecks[] = {
    Required("image"),
    // A speed of 0 (or no number) counts as missing.
    IntRangeLoose("speed", 1, 1'000'000'000L, kEmptyFieldMessage),
};
// The applet's size follows the flag size rule, not the picture: picking
// only checks the picture's size.
constexpr PickerRule kFlagloadPickers[] = {
    {.button = "browse", .nameField = "image", .size = PickerSize::Exact,
     .message = "Error ! The image size must be 50*33", .exactWidth = 50, .exactHeight = 33},
};
constexpr PageTable kFlagloadPage{.fields = kFlagloadFields, .checks = kFlagloadChecks,
                                  .pickers = kFlagloadPickers};

// ---------------------------------------------------------------- TMAPCUBE
constexpr FieldRow kTmapcubeFields[] = {
    Group("general", {}, {}, 0).Span(3),
    Group("size", "Size", "general", 0).Span(2),
    Group("rotation", "Rotation speed", "general", 2).Span(3),
    Group("images", "Images", {}, 0).Span(3),
    Group("light", {}, {}, 1).Span(6),
    WidthBox("size", 0, 4),
    HeightBox("size", 0, 4),
    List("res", "Resolution", k1to8, "general", 1).Flags(kSorted).Item("Res", "1").Tip("Resolution of applet/image"),
    Label("faces", "Face 1:\nFace 2:\nFace 3:\nFace 4:\nFace 5:\nFace 6:", "images", 0),
    ListBox("list", "images", 0).Stored(Store::Custom).Tip("List of images: you can choose same image more than one time").Span(3),
    Button("add", "Add...", "images", 1).Tip("Select images to add to list"),
    Button("moveUp", "Move up", "images", 1).Tip("Move up the selected image"),
    Button("moveDown", "Move down", "images", 2).Tip("Move down the selected image"),
    Button("remove", "Remove", "images", 2).Tip("Remove image from list"),
    Edit("rotX", "X", "rotation", 0).Text("RotX").Max(6).Tip("X rotation speed"),
    Edit("rotY", "Y", "rotation", 0).Text("RotY").Max(6).Tip("Y rotation speed"),
    Edit("rotZ", "Z", "rotation", 0).Text("RotZ").Max(6).Tip("Z rotation speed"),
    BackgroundColour("general", 3),
    Check("lightSource", "Lightsource", "light", 0).YesNo("LightSource"),
    Edit("intensity", "Intensity", "light", 0).Text("LIntensity").Digits().Max(3).Tip("Lightpower (1..100)"),
    Edit("lightMax", "Max", "light", 0).Text("LightMax").Digits().Max(3).Tip("Light max (1..511)"),
    Edit("lightMin", "Min", "light", 0).Text("LightMin").Digits().Max(3).Tip("Light min (1..511)"),
    Check("interactive", "Interactive mode", {}, 2).YesNo("InterativeMode").Tip("Enable/disable interactive mode"),
    Check("clearBack", "Clear background", {}, 2).YesNo("ClearBack").Tip("Enable/disable background clean"),
    Edit("backImage", "Background image", {}, 3).Text("BackImage").Max(kPathLength).Tip("Background image path").Span(4),
    Button("backBrowse", "Background image...", {}, 3).Tip("Browse for background image"),
    TextscrollSwitch(4),
};
// The light boxes count also while "Lightsource" is off.
constexpr CheckRow kTmapcubeChecks[] = {
    IntRange("intensity", 1, 100, "Error ! Intensity range is 1...100"),
    IntRange("lightMin", 1, 511, "Error ! The light \"Min\" range is 1...511"),
    IntRange("lightMax", 1, 511, "Error ! The light \"Max\" range is 1...511"),
    CustomCheck("add", kSixFacesMessage),
    Required("rotX"), Required("rotY"), Required("rotZ"),
};
constexpr EnableRule kTmapcubeEnables[] = {
    {"lightSource", EnableWhen::Checked, "intensity"},
    {"lightSource", EnableWhen::Checked, "lightMin"},
    {"lightSource", EnableWhen::Checked, "lightMax"},
};
constexpr PickerRule kTmapcubePickers[] = {
    {.button = "backBrowse", .nameField = "backImage", .size = PickerSize::SizeByResolution,
     .message = kBackgroundSize, .other = "res"},
};
constexpr PageTable kTmapcubePage{.fields = kTmapcubeFields, .checks = kTmapcubeChecks,
                                  .enables = kTmapcubeEnables, .pickers = kTmapcubePickers};

// ---------------------------------------------------------------- TUNNEL
constexpr FieldRow kTunnelFields[] = {
    Group("imageSize", "Image size", {}, 1).Span(2),
    Group("size", "Applet size", {}, 1).Span(2),
    Group("aspect", "Aspect ratio", {}, 2).Span(3),
    Group("start", "Start", {}, 2).Span(2),
    ImageBox("Image", "ImageFile", 0),
    ImageBrowse(0),
    // The picture's own size, as the picker read it.
    Edit("imageWidth", "Width", "imageSize", 0).Text("ImageWidth").Flags(kReadOnly),
    Edit("imageHeight", "Height", "imageSize", 0).Text("ImageHeight").Flags(kReadOnly),
    WidthBox("size", 0, 4),
    HeightBox("size", 0, 4),
    List("res", "Resolution", k1to8, {}, 1).Item("Res", "1").Tip("Applet resolution"),
    Edit("coneX", "X", "aspect", 0).Text("ConeX").Digits().Max(5).Tip("Suggested: 215"),
    Edit("coneY", "Y", "aspect", 0).Text("ConeY").Digits().Max(5).Tip("Suggested: 150"),
    Edit("coneZ", "Z", "aspect", 0).Text("ConeZ").Digits().Max(5).Tip("Suggested: 1200"),
    Edit("startX", "X", "start", 0).Text("XStart").Digits().Max(5).Tip("Suggested: 100"),
    Edit("startY", "Y", "start", 0).Text("YStart").Digits().Max(5).Tip("Suggested: 100"),
    // A stored text that names no movement leaves the list without a selection.
    List("movement", "Movement", kMovements, {}, 3).Item("Movement", "5").Tip("Movement type").Span(3),
    List("effect", "Effect", k1to2, {}, 3).Item("Effect", "1").Tip("1=tunnel, 2=wormhole"),
    TextscrollSwitch(4),
};
constexpr CheckRow kTunnelChecks[] = {
    Required("image"), Required("coneX"), Required("coneY"), Required("coneZ"),
    Required("startX"), Required("startY"),
};
constexpr PickerRule kTunnelPickers[] = {
    {.button = "browse", .nameField = "image", .size = PickerSize::Read, .setSize = true,
     .widthField = "imageWidth", .heightField = "imageHeight"},
};
constexpr PageTable kTunnelPage{.fields = kTunnelFields, .checks = kTunnelChecks,
                                .pickers = kTunnelPickers};

// ---------------------------------------------------------------- TUNNEL3D
constexpr FieldRow kTunnel3dFields[] = {
    Group("size", "Size", {}, 1).Span(2),
    Group("light", "Light", {}, 3).Span(3),
    Group("bends", {}, {}, 4).Span(6),
    Group("observer", "Observer", {}, 3).Span(3),
    ImageBox("Image", "ImageFile", 0),
    ImageBrowse(0),
    WidthBox("size", 0, 4),
    HeightBox("size", 0, 4),
    List("res", "Res.", k1to8, {}, 1).Item("Res", "1").Tip("Applet resolution"),
    Edit("radius", "Radius", {}, 1).Text("Radius").Digits().Max(5).Tip("Radius of tunnel"),
    Edit("rotation", "Rotation", {}, 2).Text("Rotation").Digits().Max(5).Tip("Tunnel rotation value"),
    Edit("advancing", "Advancing", {}, 2).Text("Advancing").Digits().Max(5).Tip("Tunnel advancing value"),
    Edit("lightMin", "Min", "light", 0).Text("LMin").Digits().Max(3).Tip("Light min (1..511)"),
    Edit("lightMax", "Max", "light", 0).Text("LMax").Digits().Max(3).Tip("Light max (1..511)"),
    Edit("lightDec", "Dec.", "light", 0).Text("LDec").Digits().Max(5).Tip("Light decrement (1..128)"),
    Check("useBends", "Bends", "bends", 0).YesNo("Bends").Tip("Enable/disable bends"),
    Edit("bendCount", "Num.", "bends", 0).Text("NBends").Digits().Max(5).Flags(kDisabled).Tip("Number of bends"),
    Edit("sizeMin", "Size min.", "bends", 0).Text("SizeBMin").Digits().Max(5).Flags(kDisabled).Tip("Bends size min."),
    Edit("sizeMax", "Size max", "bends", 0).Text("SizeBMax").Digits().Max(5).Flags(kDisabled).Tip("Bends size max."),
    Edit("offset", "Offset", "bends", 1).Text("BOffeset").Digits().Max(5).Flags(kDisabled).Tip("Bends offset"),
    Edit("offsetInc", "Offset incr.", "bends", 1).Text("BOffsetInc").Digits().Max(5).Flags(kDisabled).Tip("Bends offset increment"),
    Edit("sizeInc", "Size inc.", "bends", 1).Text("BSizeInc").Digits().Max(5).Flags(kDisabled).Tip("Bends size increment"),
    Edit("rotX", "X", "observer", 0).Text("RotX").Digits().Max(5).Tip("X rotation speed"),
    Edit("rotY", "Y", "observer", 0).Text("RotY").Digits().Max(5).Tip("Y rotation speed"),
    Edit("rotZ", "Z", "observer", 0).Text("RotZ").Digits().Max(5).Tip("Z rotation speed"),
    Check("reverse", "Reverse light", {}, 5).YesNo("Reverse").Tip("Inverse lightning"),
    Check("shading", "Shading", {}, 5).YesNo("Shading").Tip("Enable/disable shading effect"),
    Check("square", "Square", {}, 5).YesNo("Square").Tip("Enable quare instead of spheric"),
    Check("interactive", "Interactive", {}, 5).YesNo("Interactive").Tip("Enable/disable interactive mode"),
    TextscrollSwitch(6),
};
// The bend boxes count also while "Bends" is off.
constexpr CheckRow kTunnel3dChecks[] = {
    Required("image"), Required("radius"), Required("rotation"), Required("advancing"),
    IntRange("lightMin", 1, 127, kRange1to127),
    IntRange("lightMax", 1, 127, kRange1to127),
    Required("lightDec"),
    {.kind = CheckKind::Required, .field = "bendCount", .message = "Num. bends con't be null"},
    {.kind = CheckKind::Required, .field = "sizeMin", .message = "Min size can't be null"},
    {.kind = CheckKind::Required, .field = "sizeMax", .message = "Max size can't be null"},
    {.kind = CheckKind::Required, .field = "offset", .message = "Bends offset can't be null"},
    {.kind = CheckKind::Required, .field = "offsetInc", .message = "Bends offset incr. can't be null"},
    {.kind = CheckKind::Required, .field = "sizeInc", .message = "Bends size incr. can't be null"},
    Required("rotX"), Required("rotY"), Required("rotZ"),
};
constexpr EnableRule kTunnel3dEnables[] = {
    {"useBends", EnableWhen::Checked, "bendCount"},
    {"useBends", EnableWhen::Checked, "sizeMin"},
    {"useBends", EnableWhen::Checked, "sizeMax"},
    {"useBends", EnableWhen::Checked, "offset"},
    {"useBends", EnableWhen::Checked, "offsetInc"},
    {"useBends", EnableWhen::Checked, "sizeInc"},
};
constexpr PickerRule kTunnel3dPickers[] = {{"browse", "image", PickerSize::Read}};
constexpr PageTable kTunnel3dPage{.fields = kTunnel3dFields, .checks = kTunnel3dChecks,
                                  .enables = kTunnel3dEnables, .pickers = kTunnel3dPickers};

// ---------------------------------------------------------------- VOXEL
constexpr FieldRow kVoxelFields[] = {
    Group("size", "Size", {}, 0).Span(2),
    Group("map", "Optional Land Map (grayscale 256*256 GIF image)", {}, 2).Span(5),
    WidthBox("size", 0, 4),
    HeightBox("size", 0, 4),
    List("res", "Res.", kVoxelResolutions, {}, 0).Item("Res", "1").Tip("Applet resolution"),
    // A stored text that names no palette leaves the list without a selection.
    List("palette", "Palette", kVoxelPalettes, {}, 1).Item("NumPal", "1").Tip("Applet palette").Span(2),
    Edit("shadow", "Shadow", {}, 1).Text("Shadow").Digits().Max(5).Tip("Shadow factor (suggested: 20)"),
    Edit("roughness", "Roughness", {}, 1).Text("Roughness").Digits().Max(3).Tip("Ground roughness (50..200)"),
    Edit("image", {}, "map", 0).Text("ImageFile").Max(kPathLength).Tip("Optional land map, grayscale GIF 256*256").Span(4),
    Button("browse", "Browse...", "map", 0).Tip("Search for image file"),
    Edit("horizon", "Horizon value", {}, 3).Text("Horizon").Digits().Max(3).Tip("Increase the horizon calculated (0..500)"),
    BackgroundColour({}, 3),
    TextscrollSwitch(4),
};
constexpr CheckRow kVoxelChecks[] = {
    Required("shadow"),
    IntRange("roughness", 50, 200, "Error ! The parameter range is 50...200"),
    IntRange("horizon", 0, 500, "Error ! The parameter range is 0...500"),
};
// The land map does not change the applet's size.
constexpr PickerRule kVoxelPickers[] = {
    {.button = "browse", .nameField = "image", .size = PickerSize::Exact,
     .message = "Error ! The image size must be 256*256", .exactWidth = 256, .exactHeight = 256},
};
constexpr PageTable kVoxelPage{.fields = kVoxelFields, .checks = kVoxelChecks,
                               .pickers = kVoxelPickers};

// ---------------------------------------------------------------- WORMHOLE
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
constexpr CheckRow kWormholeChecks[] = {
    IntRange("dot", 1, 23, "Error ! The parameter range is 1...23"),
};
constexpr PageTable kWormholePage{.fields = kWormholeFields, .checks = kWormholeChecks};

// ---------------------------------------------------------------- FLOZOIDS
constexpr FieldRow kFlozoidsFields[] = {
    Group("size", "Size", {}, 0).Span(2),
    Group("flozoids", "Flozoids", {}, 1).Span(6),
    WidthBox("size", 0, 0),
    HeightBox("size", 0, 0),
    BackgroundColour({}, 0),
    Edit("number", "Number", "flozoids", 0).Text("NFloz").Digits().Max(4).Tip("Number of \"flozoids\" (suggested: 50)"),
    Edit("distance", "Distance", "flozoids", 0).Text("Distance").Digits().Max(4).Tip("Distance between flozoids (suggested: 200)"),
    Edit("toCenter", "To center", "flozoids", 0).Text("ToCenter").Digits().Max(4).Tip("Tendence to go to center of screen (suggested: 20)"),
    Edit("acceleration", "Acceleration", "flozoids", 1).Text("Accell").Digits().Max(4).Tip("Acceleration power of flozoids (suggested: 30)"),
    Edit("speed", "Speed", "flozoids", 1).Text("FlozSpeed").Digits().Max(4).Tip("Max speed reachable by flozoids (suggested: 5)"),
    Edit("bouncing", "Side bouncing", "flozoids", 1).Text("SideBouncing").Digits().Max(4).Tip("Intensity of bouncing when edges of applet are reached (suggested: 80)"),
    Check("heads", "Heads", {}, 2).YesNo("Heads").Tip("Show/hide flozoid head"),
    Check("goOver", "Go over text", {}, 2).YesNo("GoOver").Tip("Enable/disable flozoids to overwrite textscroll"),
    ColourButton("firstColour", "First color...", {}, 3).ColourKeys("FlozR1", "FlozG1", "FlozB1").Tip("Change start flozoids color"),
    ColourButton("lastColour", "Last color...", {}, 3).ColourKeys("FlozR2", "FlozG2", "FlozB2").Tip("Change last flozoids color"),
    Check("backImage", "Back image", {}, 4).Optional("BackImage", "backImagePath").Tip("Enable/disable background image"),
    Edit("backImagePath", {}, {}, 4).Flags(kDisabled).Max(kPathLength).Tip("Background image path").Span(3),
    Button("backBrowse", "Background image...", {}, 4).Flags(kDisabled).Tip("Browse for background image"),
    Check("interactive", "Interactive mode", {}, 2).YesNo("InterativeMode").Tip("Enable/disable interactive mode"),
    TextscrollSwitch(5),
};
constexpr CheckRow kFlozoidsChecks[] = {
    Required("number"), Required("distance"), Required("toCenter"),
    Required("acceleration"), Required("speed"), Required("bouncing"),
};
constexpr EnableRule kFlozoidsEnables[] = {
    {"backImage", EnableWhen::Checked, "backImagePath", true},
    {"backImage", EnableWhen::Checked, "backBrowse"},
};
// Without a resolution list the applet size itself must match.
constexpr PickerRule kFlozoidsPickers[] = {
    {"backBrowse", "backImagePath", PickerSize::SizeByResolution, kBackgroundSize},
};
constexpr PageTable kFlozoidsPage{.fields = kFlozoidsFields, .checks = kFlozoidsChecks,
                                  .enables = kFlozoidsEnables, .pickers = kFlozoidsPickers};
// clang-format on

// FLAG and FLAGLOAD: the applet is r x (151 + 2w) by r x (101 + 2w) pixels
// for resolution r and wind w, whenever either changes.
class FlagPage : public TablePage {
  public:
    explicit FlagPage(const PageTable& table) : TablePage(table) {}

  protected:
    void OnChanged(ControlId id) override {
        if (id != Id("wind") && id != Id("res"))
            return;
        const long r = ParseLeadingInt(Ctl("res").SelectedText());
        const long wind = ParseLeadingInt(Ctl("wind").SelectedText());
        Ctl("width").text = std::to_string(r * (151 + 2 * wind));
        Ctl("height").text = std::to_string(r * (101 + 2 * wind));
    }
};

// TMAPCUBE: six faces in a list, without links or messages.
class TmapcubePage : public TablePage {
  public:
    TmapcubePage() : TablePage(kTmapcubePage) {}

  protected:
    void EntrySetup() override {
        editor_.emplace(ImageListStyle{.cubeFaces = true, .links = false},
                        ImageListControls{.list = Id("list"),
                                          .add = Id("add"),
                                          .moveUp = Id("moveUp"),
                                          .moveDown = Id("moveDown"),
                                          .remove = Id("remove")});
        editor_->ShowSelectedImage(Model());
    }
    void LoadCustom(const FieldRow&, std::string_view section) override {
        editor_->Load(Model(), Context().Settings(), section);
        editor_->ShowSelectedImage(Model());
    }
    void SaveCustom(const FieldRow&, std::string_view section) override {
        editor_->Save(Model(), Context().Settings(), section);
    }
    void OnChanged(ControlId id) override {
        if (id == Id("list") && !Loading())
            editor_->ShowSelectedImage(Model());
    }
    void OnClicked(ControlId id) override {
        if (id == Id("add")) {
            // The faces keep the applet's size as typed.
            editor_->AddImages(Model(), Context().GetDesktop(),
                               AppletFolder(Context().InstallDir(), AppletKey()));
        } else if (id == Id("moveUp")) {
            editor_->MoveImageUp(Model());
        } else if (id == Id("moveDown")) {
            editor_->MoveImageDown(Model());
        } else if (id == Id("remove")) {
            editor_->RemoveImage(Model());
        }
    }
    bool CustomCheck(const CheckRow& check) override {
        if (editor_->Count(Model()) >= kCubeFaces)
            return true;
        return Refuse(Id(check.field), check.message);
    }

  private:
    std::optional<ImageListEditor> editor_;
};

}  // namespace

std::unique_ptr<PageBehaviour> MakeSurfacePage(PageKind kind) {
    switch (kind) {
        case PageKind::Flag:
            return std::make_unique<FlagPage>(kFlagPage);
        case PageKind::Flagload:
            return std::make_unique<FlagPage>(kFlagloadPage);
        case PageKind::Tmapcube:
            return std::make_unique<TmapcubePage>();
        case PageKind::Tunnel:
            return MakeTablePage(kTunnelPage);
        case PageKind::Tunnel3d:
            return MakeTablePage(kTunnel3dPage);
        case PageKind::Voxel:
            return MakeTablePage(kVoxelPage);
        case PageKind::Wormhole:
            return MakeTablePage(kWormholePage);
        case PageKind::Flozoids:
            return MakeTablePage(kFlozoidsPage);
        default:
            return nullptr;
    }
}

}  // namespace velk
