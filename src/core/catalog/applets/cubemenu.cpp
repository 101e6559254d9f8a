// CUBEMENU, a turning cube whose faces are links: its page, its markup and its files.

#include "core/catalog/applets/shared_rows.h"

namespace velk::applets {

namespace {

// clang-format off
// ---------------------------------------------------------------- CUBEMENU page
constexpr auto kCubemenuFields = WithPictureList(std::array{
    Group("images", "Images", {}, 0).Span(3),
    Group("options", {}, {}, 0).Span(2),
    Group("size", "Size", "options", 0),
    Group("rotation", "Rotation speed", "options", 2),
    WidthBox("size", 0, 0),
    HeightBox("size", 1, 0),
    Resolution("options", 1),
    Label("faces", "Face 1:\nFace 2:\nFace 3:\nFace 4:\nFace 5:\nFace 6:", "images", 0),
}, std::array{
    Edit("rotX", "X", "rotation", 0).Text("RotX").Max(6).Tip("X rotation speed"),
    Edit("rotY", "Y", "rotation", 0).Text("RotY").Max(6).Tip("Y rotation speed"),
    Edit("rotZ", "Z", "rotation", 0).Text("RotZ").Max(6).Tip("Z rotation speed"),
    BackgroundColour("options", 3),
    Check("clearBack", "Clear background", "options", 4).YesNo("ClearBack").Tip("Enable/disable background clean"),
    Edit("backImage", {}, {}, 1).Text("BackImage").Max(kPathLength).Tip("Background image path").Span(3),
    Button("backBrowse", "Background image...", {}, 1).Tip("Browse for background image"),
    TextscrollSwitch(2),
});
// The add check uses kSixFacesMessage, matching the six face labels and the Image_1 to Image_6
// files in kFiles. The three rotation edits only need to be filled in; unlike most numeric boxes
// they carry no Digits flag.
constexpr CheckRow kCubemenuChecks[] = {
    CustomCheck("add", kSixFacesMessage),
    Required("rotX"), Required("rotY"), Required("rotZ"),
};
// The background picker sizes the picked image by resolution, naming res as its other field, and
// reports kBackgroundSize. It sets neither setSize nor nameBeforeCopy.
constexpr PickerRule kCubemenuPickers[] = {
    {.button = "backBrowse", .nameField = "backImage", .size = PickerSize::SizeByResolution,
     .message = kBackgroundSize, .other = "res"},
};
// The width and height boxes here have no kReadOnly flag and no rescale triple is given, so the
// size is typed in rather than derived from res. code selects PageCode::CubeMenu.
constexpr PageTable kCubemenuPage{.fields = kCubemenuFields, .checks = kCubemenuChecks,
                                  .pickers = kCubemenuPickers, .code = PageCode::CubeMenu};

// The applet has one page, linking PageKind::Cubemenu and its title to kCubemenuPage.
constexpr OwnPage kPages[] = {{PageKind::Cubemenu, "CUBEMENU page", &kCubemenuPage}};

// ---------------------------------------------------------------- markup
constexpr ParamRow kParams[] = {
    Param    ("res",       "Res"),
    kImageEntries,
    Param    ("rotx",      "RotX"),
    Param    ("roty",      "RotY"),
    Param    ("rotz",      "RotZ"),
    ParamOrNo("backimage", "BackImage"),
    Param    ("backr",     "BackColorR"),
    Param    ("backg",     "BackColorG"),
    Param    ("backb",     "BackColorB"),
    Param    ("clearback", "ClearBack"),
};

// ---------------------------------------------------------------- publishing
constexpr CopyItem kFiles[] = {File("fxcubemenu.class"), FileOf("Image_1"), FileOf("Image_2"), FileOf("Image_3"), FileOf("Image_4"), FileOf("Image_5"), FileOf("Image_6"), kBackImageFile};
// clang-format on

}  // namespace

// entries.maxCount is kCubeFaces, which bounds how many picture entries the markup writes.
// backimage uses ParamOrNo, and kFiles adds kBackImageFile after the six face images. The frame
// sets priorityL, and quotedClass is false.
constexpr AppletInfo kCubemenu{
    .key = "CUBEMENU",
    .folder = "cubemenu",
    .mainClass = "fxcubemenu.class",
    .demoPage = "fxcubemenu.html",
    .scrollText = "cbmescr.txt",
    .description =
        "This applet is a modified version of the TMAPCUBE that works as a menu selector. Each "
        "face of the cube becomes a selectable link/menu option.",
    .pages = kPages,
    .markup = {.quotedClass = false,
               .params = kParams,
               .entries = {.maxCount = kCubeFaces},
               .frame = {.priorityL = true}},
    .files = kFiles,
    .linksPerPicture = true,
    .linkSwitchUnused = true,
};

}  // namespace velk::applets
