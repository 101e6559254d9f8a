// TMAPCUBE, a turning cube with a picture on each face: its page, its markup and its files.

#include "core/catalog/applets/shared_rows.h"

namespace velk::applets {

namespace {

// clang-format off
// ---------------------------------------------------------------- TMAPCUBE page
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
// The three light boxes are tied to lightSource through EnableWhen::Checked. None of the rows in
// kTmapcubeChecks carries When::Enabled.
constexpr EnableRule kTmapcubeEnables[] = {
    {"lightSource", EnableWhen::Checked, "intensity"},
    {"lightSource", EnableWhen::Checked, "lightMin"},
    {"lightSource", EnableWhen::Checked, "lightMax"},
};
// This is the same background picker as MOSAIC's and ROT's: backBrowse fills backImage, and the
// size comes from the "res" field. By kBackgroundSize, a 256x256 applet at resolution 2 needs a
// 128x128 background.
constexpr PickerRule kTmapcubePickers[] = {
    {.button = "backBrowse", .nameField = "backImage", .size = PickerSize::SizeByResolution,
     .message = kBackgroundSize, .other = "res"},
};
// Unlike MOSAIC, this page builds its own list, four buttons and six-line "faces" label instead of
// using WithPictureList, so it has no link or status boxes. "add" still carries the
// kSixFacesMessage check.
constexpr PageTable kTmapcubePage{.fields = kTmapcubeFields, .checks = kTmapcubeChecks,
                                  .enables = kTmapcubeEnables, .pickers = kTmapcubePickers,
                                  .code = PageCode::TexturedCube};

// The single entry links PageKind::Tmapcube to kTmapcubePage.
constexpr OwnPage kPages[] = {{PageKind::Tmapcube, "TMAPCUBE page", &kTmapcubePage}};

// ---------------------------------------------------------------- markup
constexpr ParamRow kParams[] = {
    Param    ("res",          "Res"),
    kImageEntries,
    Param    ("interactive",  "InterativeMode"),
    Param    ("lightsourced", "LightSource"),
    BareParam("lightpower",   "LIntensity"),
    BareParam("lightmin",     "LightMin"),
    BareParam("lightmax",     "LightMax"),
    Param    ("rotx",         "RotX"),
    Param    ("roty",         "RotY"),
    Param    ("rotz",         "RotZ"),
    ParamOrNo("backimage",    "BackImage"),
    Param    ("backr",        "BackColorR"),
    Param    ("backg",        "BackColorG"),
    Param    ("backb",        "BackColorB"),
    Param    ("clearback",    "ClearBack"),
};

// ---------------------------------------------------------------- publishing
constexpr CopyItem kFiles[] = {File("fxtmapcube.class"), FileOf("Image_1"), FileOf("Image_2"), FileOf("Image_3"), FileOf("Image_4"), FileOf("Image_5"), FileOf("Image_6"), kBackImageFile};
// clang-format on

}  // namespace

// entries.maxCount is kCubeFaces, and kFiles names Image_1 through Image_6 one by one, so both
// must follow the six-face rule together. The key "InterativeMode" is spelled the same in the
// field and in kParams, and the two must stay paired. The three light keys go through BareParam
// rather than Param; for example, "lightpower" pairs with "LIntensity". The frame sets priorityL.
constexpr AppletInfo kTmapcube{
    .key = "TMAPCUBE",
    .folder = "tmapcube",
    .mainClass = "fxtmapcube.class",
    .demoPage = "fxtmapcube.html",
    .scrollText = "tcubescr.txt",
    .description = "This applet uses any GIF/JPG image as a texture map on the faces of a cube.",
    .pages = kPages,
    .markup = {.params = kParams,
               .entries = {.maxCount = kCubeFaces},
               .frame = {.priorityL = true}},
    .files = kFiles,
};

}  // namespace velk::applets
