// DEFORM, a picture deformed by waves: its page, its markup and its files.

#include "core/catalog/applets/shared_rows.h"

namespace velk::applets {

namespace {

// clang-format off
constexpr std::string_view kXOffset = "Error ! The X offset range is 1...19";
// Both messages give 1...19. kXOffset is shared by the xv1 and xv2 checks, kYOffset by yv1 and
// yv2.
constexpr std::string_view kYOffset = "Error ! The Y offset range is 1...19";

// ---------------------------------------------------------------- DEFORM page
constexpr FieldRow kDeformFields[] = {
    Group("size", "Size", {}, 1).Span(2),
    Group("distortion", "Distortion", {}, 2).Span(4),
    Group("waves", {}, {}, 3).Span(4),
    ImageBox("Image", "Image", 0),
    ImageBrowse(0),
    WidthBox("size", 0, 0).Flags(kReadOnly),
    HeightBox("size", 0, 0).Flags(kReadOnly),
    Resolution({}, 1),
    Edit("value", "Value", "distortion", 0).Text("DistValue").Digits().Max(3).Tip("Change the kind of wave (0..500)"),
    Edit("factor", "Factor", "distortion", 0).Text("DistFactor").Digits().Max(3).Tip("Controls the distortion factor (1..100)"),
    Edit("speed", "Speed", "distortion", 0).Text("DistSpeed").Digits().Max(2).Tip("Speed of waves (1..50)"),
    Edit("offset", "Offset", "distortion", 0).Text("DistOffset").Digits().Max(4).Tip("Value near image width"),
    Edit("xv1", "X v1", "waves", 0).Text("Xv1").Digits().Max(2).Tip("X offset between the two radial waves (1..19)"),
    Edit("yv1", "Y v1", "waves", 0).Text("Yv1").Digits().Max(2).Tip("Y offset between the two radial waves (1..19)"),
    Edit("xv2", "X v2", "waves", 0).Text("Xv2").Digits().Max(2).Tip("X offset between the two radial waves (1..19)"),
    Edit("yv2", "Y v2", "waves", 0).Text("Yv2").Digits().Max(2).Tip("Y offset between the two radial waves (1..19)"),
    TextscrollSwitch(4),
};
// Text that is no number counts as 0 here.
constexpr CheckRow kDeformChecks[] = {
    IntRangeLoose("value", 0, 500, "Error ! The distortion value range is 0...500"),
    IntRangeLoose("factor", 1, 100, "Error ! The distortion factor range is 1...100"),
    IntRangeLoose("speed", 1, 50, "Error ! The distortion speed range is 1...50"),
    CustomCheck("offset", "Error ! The distortion offset range is 0 to image width"),
    IntRangeLoose("xv1", 1, 19, kXOffset),
    IntRangeLoose("yv1", 1, 19, kYOffset),
    IntRangeLoose("xv2", 1, 19, kXOffset),
    IntRangeLoose("yv2", 1, 19, kYOffset),
};
// The only picker: browse fills the image box with PickerSize::SetSize. It is written
// positionally, so its values land in button, nameField and size, the same order the designated
// pickers on other pages must follow.
constexpr PickerRule kDeformPickers[] = {{"browse", "image", PickerSize::SetSize}};
// The offset check is a CustomCheck because its upper bound is the image width, not a constant;
// the other eight are loose integer ranges, so non-numeric text counts as 0 and fails each check
// whose lower bound is 1. rescale ties res to the read-only size boxes, and code is
// PageCode::Deform.
constexpr PageTable kDeformPage{.fields = kDeformFields, .checks = kDeformChecks,
                                .pickers = kDeformPickers,
                                .rescale = {"res", "width", "height"}, .code = PageCode::Deform};

// The applet has one page, linking PageKind::Deform and its title to kDeformPage.
constexpr OwnPage kPages[] = {{PageKind::Deform, "DEFORM page", &kDeformPage}};

// ---------------------------------------------------------------- markup
constexpr ParamRow kParams[] = {
    Param("res",     "Res"),
    Param("image",   "Image"),
    Param("distval", "DistValue"),
    Param("dfact",   "DistFactor"),
    Param("dspeed",  "DistSpeed"),
    Param("doffset", "DistOffset"),
    Param("xv1",     "Xv1"),
    Param("yv1",     "Yv1"),
    Param("xv2",     "Xv2"),
    Param("yv2",     "Yv2"),
};

// ---------------------------------------------------------------- publishing
constexpr CopyItem kFiles[] = {File("fxdeform.class"), FileOf("Image")};
// clang-format on

}  // namespace

// Besides res, image reads Image from ImageBox, and the eight wave params read the keys set by the
// distortion and waves edits; for example, dfact takes DistFactor. kFiles copies the class and the
// file named by Image. Only scrollText is set, with no infoText.
constexpr AppletInfo kDeform{
    .key = "DEFORM",
    .folder = "deform",
    .mainClass = "fxdeform.class",
    .demoPage = "fxdeform.html",
    .scrollText = "defscr.txt",
    .description = "This applet gives a continuous deforming effect to any GIF/JPG image.",
    .pages = kPages,
    .markup = {.params = kParams},
    .files = kFiles,
};

}  // namespace velk::applets
