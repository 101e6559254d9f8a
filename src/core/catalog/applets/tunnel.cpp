// TUNNEL, a flight through a tunnel lined with a picture: its page, its markup and its files.

#include "core/catalog/applets/shared_rows.h"

namespace velk::applets {

namespace {

// clang-format off
// The movements, numbered from 1 in the markup; an empty one is 0.
constexpr std::string_view kMovements[] = {
    "Advance", "Back", "Anticlockwise rotation", "Clockwise rotation",
    "Advance + clockwise rotation", "Advance + anticlockwise rotation",
    "Back + clockwise rotation", "Back + anticlockwise rotation"};

// ---------------------------------------------------------------- TUNNEL page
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
// Each row names a field of kTunnelFields. "image" is the same field the picker rule below fills,
// and the other five are the numeric boxes of the aspect and start groups. The res, movement and
// effect lists and the two read-only size boxes have no check here.
constexpr CheckRow kTunnelChecks[] = {
    Required("image"), Required("coneX"), Required("coneY"), Required("coneZ"),
    Required("startX"), Required("startY"),
};
// The "browse" button puts the chosen file's name in "image". Because setSize is on, the size it
// reads goes into the read-only boxes imageWidth and imageHeight. Their keys, ImageWidth and
// ImageHeight, reach the markup as textw and texth, so the applet gets the picture's size without
// the user typing it.
constexpr PickerRule kTunnelPickers[] = {
    {.button = "browse", .nameField = "image", .size = PickerSize::Read, .setSize = true,
     .widthField = "imageWidth", .heightField = "imageHeight"},
};
// Joins the field, check and picker tables into one page. Members not named here, such as enables,
// keep their default values.
constexpr PageTable kTunnelPage{.fields = kTunnelFields, .checks = kTunnelChecks,
                                .pickers = kTunnelPickers};

// One page, of kind PageKind::Tunnel. Its pointer refers to the constexpr table above, which has
// static storage and so lives as long as the list.
constexpr OwnPage kPages[] = {{PageKind::Tunnel, "TUNNEL page", &kTunnelPage}};

// ---------------------------------------------------------------- markup
constexpr ParamRow kParams[] = {
    Param                ("res",      "Res"),
    Param                ("image",    "ImageFile"),
    Param                ("startx",   "XStart"),
    Param                ("starty",   "YStart"),
    Param                ("textw",    "ImageWidth"),
    Param                ("texth",    "ImageHeight"),
    Param                ("conex",    "ConeX"),
    Param                ("coney",    "ConeY"),
    Param                ("conez",    "ConeZ"),
    WordNumberOrZeroParam("movement", "Movement", kMovements),
    Param                ("effect",   "Effect"),
};

// ---------------------------------------------------------------- publishing
constexpr CopyItem kFiles[] = {File("fxtunnel.class"), FileOf("ImageFile")};
// clang-format on

}  // namespace

// Joins the page list, the markup rows and the copy list. mainClass names the class file that
// kFiles copies first. The picture goes out under the ImageFile key both as the image parameter
// and as the second copied file. A movement such as "Clockwise rotation", fourth in kMovements, is
// written as movement 4.
constexpr AppletInfo kTunnel{
    .key = "TUNNEL",
    .folder = "tunnel",
    .mainClass = "fxtunnel.class",
    .demoPage = "fxtunnel.html",
    .scrollText = "tunnscr.txt",
    .description = "This applet can generate a texturemapped tunnel from any GIF/JPG image.",
    .pages = kPages,
    .markup = {.params = kParams},
    .files = kFiles,
};

}  // namespace velk::applets
