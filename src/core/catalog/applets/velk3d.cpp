// VELK3D, 3D objects rendered in real time, set on two pages: its pages, its markup and its files.

#include "core/catalog/applets/velk3d.h"
#include "core/catalog/applets/shared_rows.h"

namespace velk::applets {

namespace {

using namespace velk3d;

// clang-format off
constexpr std::string_view kTextures[] = {"0", "1", "2"};
// Digit choices 0 to 2 for the sheetFunction list, whose default item is "2". SheetParam writes
// the stored text as sheet_function only while the main object is the sheet.
constexpr std::string_view kFunctions[] = {"0", "1", "2"};
// The shadows, numbered from 0 in the markup.
constexpr std::string_view kShadows[] = {"No", "Hires", "Lores"};
// Choices 0 to 6 for the lightBalls list, whose default item is "6". A plain Param writes the
// chosen text as lightballs.
constexpr std::string_view kLightBalls[] = {"0", "1", "2", "3", "4", "5", "6"};
// This tip is shared by texture0 and the Texture 1 and Texture 2 boxes. The phong and Gauss map
// boxes pass their own longer tips.
constexpr std::string_view kTextureTip = "64x64 or 128x128 GIF image";

// Builds a texture row's switch: a check box in the "textures" group. Its state is kept with
// Store::Custom, not with YesNo or Forms like this page's other check boxes. The names passed in
// match the check column of kTextureRows in velk3d.h and the first member of two rules in
// kVelk3dEnables.
constexpr FieldRow TextureSwitch(std::string_view name, std::string_view caption, int row) {
    return Check(name, caption, "textures", row).Stored(Store::Custom);
}
// Builds a texture row's path box: no caption, in "textures", limited to kPathLength and spanning
// 3 columns. texture0 is built by hand instead, with Stored(Store::Custom) and Span(4), because
// its row has no switch.
constexpr FieldRow TextureBox(std::string_view name, int row, std::string_view tip) {
    return Edit(name, {}, "textures", row).Max(kPathLength).Tip(tip).Span(3);
}
// Builds the "..." button that sits in the same row as each path box. Its name matches the button
// column of kTextureRows, and kVelk3dEnables switches it with the texture's check box. No
// PickerRule is given for these buttons.
constexpr FieldRow TextureButton(std::string_view name, int row) {
    return Button(name, "...", "textures", row);
}

// ---------------------------------------------------------------- VELK3D page
constexpr FieldRow kVelk3dFields[] = {
    Group("left", {}, {}, 0).Span(3),
    Group("right", {}, {}, 0).Span(2),
    Group("size", "Size", "left", 0),
    Group("textures", {}, "left", 1),
    Group("fogGroup", {}, "right", 1),
    Group("backGroup", {}, "right", 2),
    WidthBox("size", 0, 4),
    HeightBox("size", 0, 4),
    Edit("realWidth", "Real W.", "size", 1).Text("RealWidth").Digits().Max(4).Tip("Internal real width"),
    Edit("realHeight", "Real H.", "size", 1).Text("RealHeight").Digits().Max(4).Tip("Internal real height"),
    Edit("texture0", "Texture 0", "textures", 0).Stored(Store::Custom).Max(kPathLength).Tip(kTextureTip).Span(4),
    TextureButton("texture0Browse", 0),
    TextureSwitch("texture1", "Texture 1", 1),
    TextureBox("texture1Path", 1, kTextureTip),
    TextureButton("texture1Browse", 1),
    TextureSwitch("texture2", "Texture 2", 2),
    TextureBox("texture2Path", 2, kTextureTip),
    TextureButton("texture2Browse", 2),
    TextureSwitch("phongMap", "Phong map", 3),
    TextureBox("phongMapPath", 3, "Phong light texture (64x64 or 128x128 GIF image)"),
    TextureButton("phongMapBrowse", 3),
    TextureSwitch("gaussMap", "Gauss map", 4),
    TextureBox("gaussMapPath", 4, "Gauss Phong light texture (64x64 or 128x128 GIF image)"),
    TextureButton("gaussMapBrowse", 4),
    Check("interactive", "Interactive mode", "right", 0).YesNo("InterativeMode").Flags(kCheckedUnlessOff).Tip("Enable/disable interactive mode"),
    Check("fog", "Fog", "fogGroup", 0).Forms("Fog", "1", "0").Tip("Enable/disable fog effect"),
    Edit("fogNear", "Start", "fogGroup", 0).Text("FogNear").Digits().Max(4).Tip("Distance when it starts to obfuscate objects (0..1000)"),
    Edit("fogFar", "Stop", "fogGroup", 0).Text("FogFar").Digits().Max(4).Tip("Where object become totally obuscated by fog (0..1000)"),
    List("background", "Background", kBackgrounds, "backGroup", 0).Item("Backmode", "sphere").Tip("Enable/disable background"),
    List("backRender", "Backg. render", kRenderStyles, "backGroup", 1).Item("BackRender", "Liquid gouraud shading").Tip("Render technique"),
    List("backTexture", "Back texture", kTextures, "backGroup", 2).Item("BackTexture", "2").Tip("Texture image"),
    List("script", "Script", kScripts, "right", 3).Item("Script", "Objects").Tip("Graphical effect"),
    ColourButton("backColour", "Background color...", "backGroup", 3).ColourKeys("BackColorR", "BackColorG", "BackColorB").Tip("Change background color"),
    Check("blur", "Blur motion", "right", 0).Forms("Blur", "1", "0").Flags(kCheckedUnlessOff).Tip("Enable/disable blur effect"),
    Button("custom3d", "Custom 3D objects ?", "right", 4),
    TextscrollSwitch(1),
};
// Texture 0 is always required, while each other path is required only When::Enabled.
// kVelk3dEnables enables a path only while its switch is checked, so with "Texture 1" unchecked an
// empty texture1Path passes. The two fog ranges carry no condition, so they are checked with fog
// off too. backRender gets a custom check.
constexpr CheckRow kVelk3dChecks[] = {
    Required("realWidth"), Required("realHeight"), Required("texture0"),
    Required("texture1Path").If(When::Enabled),
    Required("texture2Path").If(When::Enabled),
    Required("phongMapPath").If(When::Enabled),
    Required("gaussMapPath").If(When::Enabled),
    IntRange("fogNear", 0, 1000, "Error ! The \"Fog start\" parameter range is 0..1000"),
    IntRange("fogFar", 0, 1000, "Error ! The \"Fog stop\" parameter range is 0..1000"),
    CustomCheck("backRender"),
};
// Each texture switch enables its path box and its "..." button, and the fog check enables both
// fog distances. These rules are what the When::Enabled checks above depend on.
constexpr EnableRule kVelk3dEnables[] = {
    {"texture1", EnableWhen::Checked, "texture1Path", true},
    {"texture1", EnableWhen::Checked, "texture1Browse"},
    {"texture2", EnableWhen::Checked, "texture2Path", true},
    {"texture2", EnableWhen::Checked, "texture2Browse"},
    {"phongMap", EnableWhen::Checked, "phongMapPath", true},
    {"phongMap", EnableWhen::Checked, "phongMapBrowse"},
    {"gaussMap", EnableWhen::Checked, "gaussMapPath", true},
    {"gaussMap", EnableWhen::Checked, "gaussMapBrowse"},
    {"fog", EnableWhen::Checked, "fogNear"},
    {"fog", EnableWhen::Checked, "fogFar"},
};
// The VELK3D page: its fields, checks and enable rules, with PageCode::Velk3d for the VELK3D
// pages' code, which shares velk3d.h's names and word lists with these tables.
constexpr PageTable kVelk3dPage{.fields = kVelk3dFields, .checks = kVelk3dChecks,
                                .enables = kVelk3dEnables, .code = PageCode::Velk3d};

// ---------------------------------------------------------------- VELK3D script page
constexpr FieldRow kScriptFields[] = {
    Group("script", kObjectsCaption, {}, 0),
    Group("main", {}, "script", 0),
    Group("child", {}, "script", 0),
    Group("extras", {}, "script", 0),
    Group("rot", "Rot", "script", 1),
    Group("sheet", "Sheet object", "script", 2),
    List("mainRender", "Render", kRenderStyles, "main", 1).Item("MainRender", "Gouraud shading").Tip("Render technique"),
    List("mainTexture", "Texture", kTextures, "main", 2).Item("MainTexture", "0").Tip("Texture image"),
    List("childRender", "Render", kRenderStyles, "child", 1).Item("ChildRender", "Liquid gouraud shading").Tip("Render technique"),
    List("childTexture", "Texture", kTextures, "child", 2).Item("ChildTexture", "1").Tip("Texture image"),
    Check("animLight", "Animlight", "extras", 0).YesNo("AimLight").Tip("Enable/disable metallic lightning effect"),
    // Only the script "Objects" has the fields from here on.
    List("mainType", "Type", kMainTypes, "main", 0).Item("MainType", "sheet").Tip("Main object"),
    Label("floor", "Floor", "main", 0).Flags(kHidden),
    List("childType", "Type", kChildTypes, "child", 0).Item("ChildType", "Stretching spheres").Tip("Child object"),
    Label("walls", "Walls", "child", 0).Flags(kHidden),
    Edit("rotX", "X", "rot", 0).Text("RotX").Max(4).Tip("X rotation speed"),
    Edit("rotY", "Y", "rot", 0).Text("RotY").Max(4).Tip("Y rotation speed"),
    Edit("rotZ", "Z", "rot", 0).Text("RotZ").Max(4).Tip("Z rotation speed"),
    Edit("sheetHeight", "Height", "sheet", 0).Text("SheetHeight").Digits().Max(4).Tip("Sheet height"),
    Edit("sheetWidth", "Width", "sheet", 0).Text("SheetWidth").Digits().Max(4).Tip("Sheet width"),
    Edit("sheetNumX", "N. height faces", "sheet", 1).Text("SheetNumX").Digits().Max(4).Tip("Number of height faces subdivisions"),
    Edit("sheetNumY", "N. width faces", "sheet", 1).Text("SheetNumY").Digits().Max(4).Tip("Number of width faces subdivisions"),
    Edit("sheetAdd", "Add", "sheet", 2).Text("SheetAdd").Max(4).Tip("Value to add for anim (0 .. 3.14)"),
    Edit("sheetAmplitude", "Wav. ampl.", "sheet", 2).Text("SheetH").Digits().Max(4).Tip("Aplitude of waving"),
    Edit("sheetPeriod1", "Period1", "sheet", 3).Text("SheetPeriod1").Max(4).Tip("Period for height sine, in radiants (3.14 = 1 period)"),
    Edit("sheetPeriod2", "Period2", "sheet", 3).Text("SheetPeriod2").Max(4).Tip("Period for width sine, in radiants (3.14 = 1 period)"),
    List("sheetFunction", "Function", kFunctions, "sheet", 2).Item("SheetFunction", "2").Tip("Function to use for waving (0 .. 2)"),
    List("shadow", "Walls", kShadows, "extras", 1).Item("Shadow", "No").Tip("Enable/disable projected shadows"),
    Check("mirror", "Mirror", "extras", 2).Forms("Mirror", "1", "0").Flags(kCheckedUnlessOff).Tip("Enable/disable mirror effect"),
    List("lightBalls", "Lightballs", kLightBalls, "extras", 3).Item("LightBalls", "6").Tip("Lightballs effect"),
};
// Every check after the first applies only When::Enabled, so the fields that kObjectsOnly and
// kSheetFields in velk3d.h list are checked only while enabled. rotX to rotZ and sheetAdd have no
// Digits() because they take decimals. Their CustomCheck carries kRotRange (0 to 2.0) or kAddRange
// (0 to 3.14) for the range. sheetFunction, shadow, mirror and lightBalls have no checks.
constexpr CheckRow kScriptChecks[] = {
    CustomCheck("mainRender"),  // what the renderer needs from the VELK3D page
    Required("rotX").If(When::Enabled), CustomCheck("rotX", kRotRange).If(When::Enabled),
    Required("rotY").If(When::Enabled), CustomCheck("rotY", kRotRange).If(When::Enabled),
    Required("rotZ").If(When::Enabled), CustomCheck("rotZ", kRotRange).If(When::Enabled),
    Required("sheetAdd").If(When::Enabled), CustomCheck("sheetAdd", kAddRange).If(When::Enabled),
    Required("sheetHeight").If(When::Enabled),
    Required("sheetWidth").If(When::Enabled),
    Required("sheetNumX").If(When::Enabled),
    Required("sheetNumY").If(When::Enabled),
    Required("sheetAmplitude").If(When::Enabled),
    Required("sheetPeriod1").If(When::Enabled),
    Required("sheetPeriod2").If(When::Enabled),
};
// The script page: fields and checks with PageCode::Velk3dScript. This table gives it no enable
// rules of its own.
constexpr PageTable kScriptPage{.fields = kScriptFields, .checks = kScriptChecks,
                                .code = PageCode::Velk3dScript};

// Two pages for one applet, each with its own PageKind and table. The markup below takes keys from
// both, such as RealWidth from the first page and RotX from the second.
constexpr OwnPage kPages[] = {
    {PageKind::Velk3d, "VELK3D page", &kVelk3dPage},
    {PageKind::Velk3dScript, "VELK3D script page", &kScriptPage},
};

// ---------------------------------------------------------------- markup
// The sheet's rows are written only while the main object is the sheet.
constexpr ParamRow SheetParam(std::string_view name, std::string_view key) {
    // A sheet row uses Conversion::Verbatim and Form::Quoted, with the condition that the key
    // MainType equals kSheet ("sheet"). With the default main type "sheet", all nine sheet rows
    // are written. With "sphere", none are, even if the boxes hold values.
    return {name, key, Conversion::Verbatim, Form::Quoted, {}, {"MainType", kSheet}};
}

// WordIndexParam rows write a word's place in its list, counting from 0. So Script "Labyrinth"
// goes out as 1, Shadow "Hires" as 1 and main_render "Gouraud shading" as 1. Plain Param rows
// write the stored text. The keys InterativeMode and AimLight are spelled as the check boxes store
// them and must stay that way. The five texture rows use ParamIfSet.
constexpr ParamRow kParams[] = {
    Param         ("real_width",     "RealWidth"),
    Param         ("real_height",    "RealHeight"),
    ParamIfSet    ("texture0",       "Texture0"),
    ParamIfSet    ("texture1",       "Texture1"),
    ParamIfSet    ("texture2",       "Texture2"),
    ParamIfSet    ("phongmap",       "PhongMap"),
    ParamIfSet    ("gaussmap",       "GPhongMap"),
    Param         ("interactive",    "InterativeMode"),
    WordIndexParam("script",         "Script", kScripts),
    WordIndexParam("shadow",         "Shadow", kShadows),
    Param         ("mirror",         "Mirror"),
    Param         ("lightballs",     "LightBalls"),
    WordIndexParam("main_type",      "MainType", kMainTypes),
    WordIndexParam("main_render",    "MainRender", kRenderStyles),
    Param         ("main_texture",   "MainTexture"),
    Param         ("rot_x",          "RotX"),
    Param         ("rot_y",          "RotY"),
    Param         ("rot_z",          "RotZ"),
    // The sheet's x takes the height and its y the width.
    SheetParam    ("sheet_x",        "SheetHeight"),
    SheetParam    ("sheet_y",        "SheetWidth"),
    SheetParam    ("sheet_numx",     "SheetNumX"),
    SheetParam    ("sheet_numy",     "SheetNumY"),
    SheetParam    ("sheet_add",      "SheetAdd"),
    SheetParam    ("sheet_h",        "SheetH"),
    SheetParam    ("sheet_period1",  "SheetPeriod1"),
    SheetParam    ("sheet_period2",  "SheetPeriod2"),
    SheetParam    ("sheet_function", "SheetFunction"),
    Param         ("animlight",      "AimLight"),
    WordIndexParam("child_type",     "ChildType", kChildTypes),
    WordIndexParam("child_render",   "ChildRender", kRenderStyles),
    Param         ("child_texture",  "ChildTexture"),
    WordIndexParam("back_type",      "Backmode", kBackgrounds),
    WordIndexParam("back_render",    "BackRender", kRenderStyles),
    Param         ("back_texture",   "BackTexture"),
    Param         ("back_r",         "BackColorR"),
    Param         ("back_g",         "BackColorG"),
    Param         ("back_b",         "BackColorB"),
    Param         ("fog",            "Fog"),
    Param         ("fog_near",       "FogNear"),
    Param         ("fog_far",        "FogFar"),
    Param         ("blur_motion",    "Blur"),
};

// ---------------------------------------------------------------- publishing
constexpr CopyItem kFiles[] = {File("fxvelk3d.class"), File("fxvelk3ds0.class"), File("fxvelk3ds1.class"), File("fxbox01.exc"), File("fxcone01.exc"), File("fxsphere01.exc"), File("fxsphere02.exc"), FileOfUnlessEmpty("Texture0"), FileOfUnlessEmpty("Texture1"), FileOfUnlessEmpty("Texture2"), FileOfUnlessEmpty("PhongMap"), FileOfUnlessEmpty("GPhongMap")};
// clang-format on

}  // namespace

// kFiles always copies the three class files and four .exc files. Each texture file goes through
// FileOfUnlessEmpty on its key, the same keys the ParamIfSet rows read. The markup also names
// Credit::Velk3dAndGalaxy. backPastCompatibility is set here, while none of the other applets in
// these files sets it.
constexpr AppletInfo kVelk3d{
    .key = "VELK3D",
    .folder = "velk3d",
    .mainClass = "fxvelk3d.class",
    .demoPage = "fxvelk3d.html",
    .scrollText = "velk3dscr.txt",
    .description =
        "This applet can animate in realtime 3d ojects, even with shading and texture mapping, "
        "transparency, motion blur, fog. Some sample objects are provided: sphere, cone, waving "
        "sheet, labyrinth. ",
    .pages = kPages,
    .markup = {.credit = Credit::Velk3dAndGalaxy, .params = kParams},
    .files = kFiles,
    .backPastCompatibility = true,
};

}  // namespace velk::applets
