// VOXEL, a flight over a lit landscape: its page, its markup and its files.

#include "core/catalog/applets/shared_rows.h"

namespace velk::applets {

namespace {

// clang-format off
// The resolution list has 6 twice.
constexpr std::string_view kVoxelResolutions[] = {"1", "2", "3", "4", "5", "6", "6", "7", "8"};
// The palettes, numbered from 1 in the markup, an empty one as 0. Four
// words occur twice; the first place always wins.
constexpr std::string_view kVoxelPalettes[] = {
    "red -> blue", "orange -> green", "green -> blue", "blue -> green", "green -> red",
    "blue -> red", "yellow", "yellow -> blue", "violet", "red", "violet -> green",
    "pink -> green", "blue", "blue2", "azure", "green", "green2", "gray", "blue -> yellow",
    "yellow", "azure -> red", "green -> violet", "red", "violet", "gray", "gray2", "gray3"};

// ---------------------------------------------------------------- VOXEL page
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

constexpr OwnPage kPages[] = {{PageKind::Voxel, "VOXEL page", &kVoxelPage}};

// ---------------------------------------------------------------- markup
constexpr ParamRow kParams[] = {
    Param                ("res",       "Res"),
    Param                ("shadow",    "Shadow"),
    Param                ("roughness", "Roughness"),
    WordNumberOrZeroParam("numpal",    "NumPal", kVoxelPalettes),
    Param                ("backr",     "BackColorR"),
    Param                ("backg",     "BackColorG"),
    Param                ("backb",     "BackColorB"),
    Param                ("horizon",   "Horizon"),
    ParamOrNo            ("mapimg",    "ImageFile"),
};

// ---------------------------------------------------------------- publishing
constexpr CopyItem kFiles[] = {File("fxvoxel.class"), FileOfIfGiven("ImageFile")};
// clang-format on

}  // namespace

constexpr AppletInfo kVoxel{
    .key = "VOXEL",
    .folder = "voxel",
    .mainClass = "fxvoxel.class",
    .demoPage = "fxvoxel.html",
    .scrollText = "voxelscr.txt",
    .description = "This applet can generate a lightsourced voxel landscape in realtime.",
    .pages = kPages,
    .markup = {.params = kParams, .frame = {.fixNetscape = true}},
    .files = kFiles,
    .netscapeFix = true,
};

}  // namespace velk::applets
