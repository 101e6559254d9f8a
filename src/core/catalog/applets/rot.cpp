// ROT, a picture zoomed, rotated and distorted: its page, its markup and its files.

#include "core/catalog/applets/rot.h"
#include "core/catalog/applets/shared_rows.h"

namespace velk::applets {

namespace {

// clang-format off
constexpr std::string_view kRange0to80 = "Error ! The parameter range is 0...80";

// ---------------------------------------------------------------- ROT page
constexpr FieldRow kRotFields[] = {
    Group("size", "Size", {}, 2).Span(2),
    Group("zoom", "Zoom", {}, 5).Span(3),
    Group("distortion", "Distortion", {}, 4).Span(3),
    Group("pause", "Pause", {}, 5).Span(2),
    ImageBox("Image", "ImageFile", 0),
    ImageBrowse(0),
    Edit("backImage", "Background image", {}, 1).Text("BackImage").Max(kPathLength).Tip("Background image path").Span(4),
    Button("backBrowse", "Browse...", {}, 1).Tip("Browse for background image"),
    WidthBox("size", 0, 4),
    HeightBox("size", 0, 4),
    List("res", "Resol.", k1to8, {}, 2).Item("Res", "1").Tip("Applet resolution"),
    List("mode", "Rotate mode", rot::kModes, {}, 3).Item("RotMode", "Automatic").Tip("Applet modality").Span(2),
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
// Required("image") refers to the field that ImageBox always names "image". The zoom and pause
// rows apply only under When::Enabled, and distValue has no such condition. The zoomMin and
// zoomMax boxes take two digits, so 99 fits the box but fails 0..80.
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
// Each of the three background controls is tied to the tile box through EnableWhen::Unchecked.
constexpr EnableRule kRotEnables[] = {
    {"tile", EnableWhen::Unchecked, "backImage"},
    {"tile", EnableWhen::Unchecked, "backBrowse"},
    {"tile", EnableWhen::Unchecked, "backColour"},
};
// Designated initializers must follow declaration order, so the second rule shows that order:
// button, nameField, size, message, other. The first rule gives four values positionally in the
// same order, pairing ImageBrowse's "browse" button with the "image" field and kPowersOfTwo.
constexpr PickerRule kRotPickers[] = {
    {"browse", "image", PickerSize::PowersOfTwo, kPowersOfTwo},
    {.button = "backBrowse", .nameField = "backImage", .size = PickerSize::SizeByResolution,
     .message = kBackgroundSize, .other = "res"},
};
// Enables and pickers are set, but unlike MOSAIC there is no rescale entry.
constexpr PageTable kRotPage{.fields = kRotFields, .checks = kRotChecks,
                             .enables = kRotEnables, .pickers = kRotPickers, .code = PageCode::Rot};

// The single entry links PageKind::Rot to kRotPage.
constexpr OwnPage kPages[] = {{PageKind::Rot, "ROT page", &kRotPage}};

// ---------------------------------------------------------------- markup
constexpr ParamRow kParams[] = {
    Param                ("res",       "Res"),
    Param                ("image",     "ImageFile"),
    WordNumberOrZeroParam("rotmode",   "RotMode", rot::kModes),
    Param                ("rspeed",    "RSpeed"),
    Param                ("zoommin",   "ZoomMin"),
    Param                ("zoommax",   "ZoomMax"),
    Param                ("zoomspd",   "ZoomSpeed"),
    Param                ("modix",     "Modix"),
    Param                ("modiy",     "Modiy"),
    Param                ("auto1",     "Auto1"),
    Param                ("auto2",     "Auto2"),
    Param                ("distval",   "DistValue"),
    Param                ("tile",      "TileImage"),
    ParamOrNo            ("backimage", "BackImage"),
    Param                ("backr",     "BackColorR"),
    Param                ("backg",     "BackColorG"),
    Param                ("backb",     "BackColorB"),
};

// ---------------------------------------------------------------- publishing
constexpr CopyItem kFiles[] = {File("fxrot.class"), FileOf("ImageFile"), kBackImageFile};
// clang-format on

}  // namespace

// rot.h numbers kModes from 1 for the markup and uses 0 for an empty mode. The default
// "Automatic", sixth in kModes, therefore corresponds to 6, and "Rotate only" corresponds to 2.
// ImageFile is both the image box's key and the FileOf entry, which puts the chosen picture on the
// publishing list. The description's power-of-two sizes match the "browse" picker rule.
constexpr AppletInfo kRot{
    .key = "ROT",
    .folder = "rot",
    .mainClass = "fxrot.class",
    .demoPage = "fxrot.html",
    .scrollText = "rotscr.txt",
    .infoText = "fxrot.txt",
    .description =
        "This applet zooms and rotates any GIF/JPG image into distortion. The image must be sized "
        "to equal a power of 2 (64 X 64 pixels, 32 X 64 pixels,128 X 128 ...).",
    .pages = kPages,
    .markup = {.params = kParams},
    .files = kFiles,
};

}  // namespace velk::applets
