// HUEROT, a picture whose hue rotates: its page, its markup and its files.

#include "core/catalog/applets/shared_rows.h"

namespace velk::applets {

namespace {

// clang-format off
// ---------------------------------------------------------------- HUEROT page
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
// The value must be present first and must then lie in 0 to 1000. For example, a typed 1500 passes
// the first check and fails the second with its own range message.
constexpr CheckRow kHuerotChecks[] = {
    Required("hueShift"),
    IntRangeLoose("hueShift", 0, 1000, "Error ! Hueshift range is 0...1000"),
};
// Browsing fills the image edit and, through SetSize, the read-only size boxes. This rule gives no
// message of its own.
constexpr PickerRule kHuerotPickers[] = {{"browse", "image", PickerSize::SetSize, {}}};
// The rescale rule applies the res list to the size taken from the picture, as the comment on the
// width box describes.
constexpr PageTable kHuerotPage{.fields = kHuerotFields, .checks = kHuerotChecks,
                                .pickers = kHuerotPickers,
                                .rescale = {"res", "width", "height"}};

// The one page entry links PageKind::Huerot to its title and kHuerotPage.
constexpr OwnPage kPages[] = {{PageKind::Huerot, "HUEROT page", &kHuerotPage}};

// ---------------------------------------------------------------- markup
constexpr ParamRow kParams[] = {
    Param("res",      "Res"),
    Param("image",    "ImageFile"),
    Param("hueshift", "HueShift"),
};

// ---------------------------------------------------------------- publishing
constexpr CopyItem kFiles[] = {File("fxhuerot.class"), FileOf("ImageFile")};
// clang-format on

}  // namespace

// FileOf("ImageFile") copies the picked picture along with the class file. The image parameter
// writes the same ImageFile key.
constexpr AppletInfo kHuerot{
    .key = "HUEROT",
    .folder = "huerot",
    .mainClass = "fxhuerot.class",
    .demoPage = "fxhuerot.html",
    .scrollText = "huerscr.txt",
    .description =
        "This applet continually changes the hue of any GIF/JPG image in a rotating sequence.",
    .pages = kPages,
    .markup = {.params = kParams},
    .files = kFiles,
};

}  // namespace velk::applets
