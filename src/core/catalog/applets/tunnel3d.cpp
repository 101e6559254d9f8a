// TUNNEL3D, a flight through a bending, lit tunnel lined with a picture: its page, its
// markup and its files.

#include "core/catalog/applets/shared_rows.h"

namespace velk::applets {

namespace {

// clang-format off
// ---------------------------------------------------------------- TUNNEL3D page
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
// Each of the six bend boxes, all created with kDisabled in kTunnel3dFields, is switched on by the
// "useBends" check box while it is checked. There is one rule per field, so a new bend box needs a
// row here as well as its row in the field table and its Required check.
constexpr EnableRule kTunnel3dEnables[] = {
    {"useBends", EnableWhen::Checked, "bendCount"},
    {"useBends", EnableWhen::Checked, "sizeMin"},
    {"useBends", EnableWhen::Checked, "sizeMax"},
    {"useBends", EnableWhen::Checked, "offset"},
    {"useBends", EnableWhen::Checked, "offsetInc"},
    {"useBends", EnableWhen::Checked, "sizeInc"},
};
// A positional rule: the "browse" button fills "image" and uses PickerSize::Read. Unlike TUNNEL,
// this page has no boxes for the picture's width and height, and its markup writes neither.
constexpr PickerRule kTunnel3dPickers[] = {{"browse", "image", PickerSize::Read}};
// Joins fields, checks, enable rules and the picker. No .code member is given, unlike the two
// VELK3D tables. The checks, enables and picker refer to fields by their names in kTunnel3dFields,
// so renaming a field means renaming it in all four tables.
constexpr PageTable kTunnel3dPage{.fields = kTunnel3dFields, .checks = kTunnel3dChecks,
                                  .enables = kTunnel3dEnables, .pickers = kTunnel3dPickers};

// A single page of kind PageKind::Tunnel3d, pointing at the table above.
constexpr OwnPage kPages[] = {{PageKind::Tunnel3d, "TUNNEL3D page", &kTunnel3dPage}};

// ---------------------------------------------------------------- markup
constexpr ParamRow kParams[] = {
    Param("image",         "ImageFile"),
    Param("res",           "Res"),
    Param("lightmin",      "LMin"),
    Param("lightmax",      "LMax"),
    Param("lightdec",      "LDec"),
    Param("tunnelradius",  "Radius"),
    Param("shade",         "Shading"),
    Param("lightinv",      "Reverse"),
    Param("squared",       "Square"),
    Param("tunrot",        "Rotation"),
    Param("tunadvance",    "Advancing"),
    Param("xrot",          "RotX"),
    Param("yrot",          "RotY"),
    Param("zrot",          "RotZ"),
    Param("interactive",   "Interactive"),
    Param("bends",         "Bends"),
    Param("numbends",      "NBends"),
    Param("bendsizemin",   "SizeBMin"),
    Param("bendsizemax",   "SizeBMax"),
    Param("bendoffset",    "BOffeset"),
    Param("bendoffsetinc", "BOffsetInc"),
    Param("bendsizeinc",   "BSizeInc"),
};

// ---------------------------------------------------------------- publishing
constexpr CopyItem kFiles[] = {File("fxtunnel3d.class"), FileOf("ImageFile")};
// clang-format on

}  // namespace

// kFiles copies fxtunnel3d.class, which is also the mainClass, and the file named under ImageFile,
// which the image parameter also writes. The key "BOffeset" is spelled the same in the offset box
// and in the bendoffset row. The two must stay identical, or the parameter would read a key the
// box never writes. The check boxes store their state with YesNo under keys such as Shading,
// Reverse and Bends, and those keys go out directly as shade, lightinv and bends.
constexpr AppletInfo kTunnel3d{
    .key = "TUNNEL3D",
    .folder = "tunnel3d",
    .mainClass = "fxtunnel3d.class",
    .demoPage = "fxtunnel3d.html",
    .scrollText = "tu3dscr.txt",
    .description =
        "This applet generates a texturemapped tunnel with 3D interior views from any GIF/JPG "
        "image.",
    .pages = kPages,
    .markup = {.params = kParams},
    .files = kFiles,
};

}  // namespace velk::applets
