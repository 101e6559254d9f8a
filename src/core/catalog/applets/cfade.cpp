// CFADE, cross-fades between pictures: its page, its markup and its files.

#include "core/catalog/applets/shared_rows.h"

namespace velk::applets {

namespace {

// clang-format off
// ---------------------------------------------------------------- CFADE page
constexpr auto kCfadeFields = WithPictureList(std::array{
    Group("images", "Images", {}, 0).Span(3),
    Group("options", {}, {}, 0).Span(2),
    Group("size", "Size", "options", 0),
    WidthBox("size", 0, 0).Flags(kReadOnly),
    HeightBox("size", 1, 0).Flags(kReadOnly),
    Resolution("options", 1),
}, std::array{
    Check("progressive", "Progressive", "options", 2).YesNo("ProgFade").Flags(kCheckedUnlessOff).Tip("Progressive fade"),
    Edit("frameSpeed", "Frame speed", "options", 3).Text("FrameSpeed").Digits().Max(3).Tip("Speed of fade between images (1..128)"),
    Edit("pause", "Pause (ms)", "options", 4).Text("Pause").Max(6).Tip(kHoldTime),
});
// Same check rows as BOOKFLIP minus extraHeight: at least two pictures through the add button,
// frameSpeed in 1..255 (so 0 fails), and pause present.
constexpr CheckRow kCfadeChecks[] = {
    CustomCheck("add", kAtLeastTwoPicturesMessage),
    IntRangeLoose("frameSpeed", 1, 255, kSpeedRange),
    Required("pause"),
};
// The picture list comes from WithPictureList; code selects PageCode::PictureList, and rescale
// ties res to the read-only width and height boxes.
constexpr PageTable kCfadePage{.fields = kCfadeFields, .checks = kCfadeChecks,
                               .rescale = {"res", "width", "height"},
                               .code = PageCode::PictureList};

// The applet has one page, linking PageKind::Cfade and its title to kCfadePage.
constexpr OwnPage kPages[] = {{PageKind::Cfade, "CFADE page", &kCfadePage}};

// ---------------------------------------------------------------- markup
constexpr ParamRow kParams[] = {
    Param("res",             "Res"),
    kImageEntries,
    Param("speed",           "FrameSpeed"),
    Param("pause",           "Pause"),
    Param("progressivefade", "ProgFade"),
};

// ---------------------------------------------------------------- publishing
constexpr CopyItem kFiles[] = {File("fxcfade.class"), kImageListFiles};
// clang-format on

}  // namespace

// progressivefade reads ProgFade from the Progressive check box, which carries kCheckedUnlessOff.
// Both linksPerPicture and linkSwitchUnused are set, as in CUBEMENU, while BOOKFLIP sets only the
// first. quotedClass is false.
constexpr AppletInfo kCfade{
    .key = "CFADE",
    .folder = "cfade",
    .mainClass = "fxcfade.class",
    .demoPage = "fxcfade.html",
    .infoText = "fxcfade.txt",
    .description =
        "This applet can execute a cross-fade between any GIF or JPG image, the only requirement "
        "is that all images must be same size.",
    .pages = kPages,
    .markup = {.quotedClass = false, .params = kParams},
    .files = kFiles,
    .linksPerPicture = true,
    .linkSwitchUnused = true,
};

}  // namespace velk::applets
