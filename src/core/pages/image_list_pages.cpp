// The pages of the applets that show a series of pictures: CFADE, BOOKFLIP
// and MOSAIC (an ordered list with a link and a status message per picture),
// CUBEMENU (the six faces of a cube) and BLUR (a numbered frame sequence).
// Each page is its table; the classes below add what a table cannot say:
// the list editor's buttons, sizes that follow the pictures, BOOKFLIP's
// extra height and MOSAIC's tiles.

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "core/catalog/applet_catalog.h"
#include "core/editors/frame_sequence.h"
#include "core/editors/image_list.h"
#include "core/pages/image_list_pages.h"
#include "core/pages/table_page.h"
#include "core/text/numbers.h"

namespace velk {

namespace {

// Every file-name box takes a whole path.
constexpr int kPathLength = 260;

int ToInt(std::string_view text) {
    return static_cast<int>(std::clamp(ParseLeadingInt(text), -1'000'000'000L, 1'000'000'000L));
}

// clang-format off
constexpr std::string_view k0to4[] = {"0", "1", "2", "3", "4"};
constexpr std::string_view k1to8[] = {"1", "2", "3", "4", "5", "6", "7", "8"};
constexpr std::string_view k1to10[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10"};

constexpr std::string_view kSpeedRange = "Error ! The speed value range is 1..255";
constexpr std::string_view kBackgroundSize =
    "Error ! The background image width and height must equal the applet size divided by resolution";
constexpr std::string_view kHoldTime = "\"Hold\" time for images between fades";
constexpr std::string_view kSelectedImageTip = "Link associated to selected image";

constexpr FieldRow ListBox(std::string_view name, std::string_view parent, int row) {
    return {.name = name, .kind = ControlKind::ListBox, .parent = parent, .row = row};
}
constexpr FieldRow Resolution(std::string_view parent, int row) {
    return List("res", "Resolution", k1to8, parent, row).Flags(kSorted).Item("Res", "1").Tip("Resolution of applet/image");
}
constexpr FieldRow BackgroundColour(std::string_view parent, int row) {
    return ColourButton("backColour", "Background color...", parent, row).ColourKeys("BackColorR", "BackColorG", "BackColorB").Tip("Change background color");
}

// The list editor's controls: the list and its buttons in the group
// "images", then the selected picture's link and status message.
constexpr std::array kListControls{
    ListBox("list", "images", 0).Stored(Store::Custom).Tip(kImageListTooltip).Span(3),
    Group("listButtons", {}, "images", 0),
    Button("add", "Add...", "listButtons", 0).Tip("Select images to add to list"),
    Button("moveUp", "Move up", "listButtons", 1).Tip("Move up the selected image"),
    Button("moveDown", "Move down", "listButtons", 2).Tip("Move down the selected image"),
    Button("remove", "Remove", "listButtons", 3).Tip("Remove image from list"),
    Label("linkLabel", "Current selected image link (http:// if not same site)", "images", 1),
    Edit("link", {}, "images", 2).Tip(kSelectedImageTip),
    Label("statusLabel", "Status message for selected image", "images", 3),
    Edit("status", {}, "images", 4).Tip(kSelectedImageTip),
};

// The fields before the list, the list's controls, the fields after it.
template <size_t Before, size_t After>
constexpr auto WithList(const std::array<FieldRow, Before>& before,
                        const std::array<FieldRow, After>& after) {
    std::array<FieldRow, Before + kListControls.size() + After> all{};
    size_t n = 0;
    for (const FieldRow& f : before) all[n++] = f;
    for (const FieldRow& f : kListControls) all[n++] = f;
    for (const FieldRow& f : after) all[n++] = f;
    return all;
}

// ---------------------------------------------------------------- CFADE
constexpr auto kCfadeFields = WithList(std::array{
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
constexpr CheckRow kCfadeChecks[] = {
    CustomCheck("add", kAtLeastTwoPicturesMessage),
    IntRangeLoose("frameSpeed", 1, 255, kSpeedRange),
    Required("pause"),
};
constexpr PageTable kCfadePage{.fields = kCfadeFields, .checks = kCfadeChecks,
                               .rescale = {"res", "width", "height"}};

// ---------------------------------------------------------------- BOOKFLIP
constexpr auto kBookflipFields = WithList(std::array{
    Group("images", "Images", {}, 0).Span(3),
    Group("options", {}, {}, 0).Span(2),
    Group("size", "Size", "options", 0),
    WidthBox("size", 0, 0).Flags(kReadOnly),
    HeightBox("size", 1, 0).Flags(kReadOnly),
    Resolution("options", 1),
}, std::array{
    List("flip", "Flip mode for selected image", kFlipModes, "images", 5).Tip("Flip effect"),
    Edit("frameSpeed", "Frame speed", "options", 2).Text("FrameSpeed").Digits().Max(3).Tip("Speed of fade between images (1..128)"),
    Edit("pause", "Pause (ms)", "options", 3).Text("Pause").Max(6).Tip(kHoldTime),
    Edit("extraHeight", "Extra height", "options", 4).Text("ExtraH").Digits().Max(4).Tip("Extra height"),
    List("flipCurve", "Flip curve", k1to10, "options", 5).Item("FlipCurve", "2").Tip("Flip curve (1 .. 10)"),
    List("shading", "Shading", k0to4, "options", 6).Item("Shading", "0").Tip("Shading (0 .. 4)"),
    BackgroundColour("options", 7),
});
constexpr CheckRow kBookflipChecks[] = {
    CustomCheck("add", kAtLeastTwoPicturesMessage),
    IntRangeLoose("frameSpeed", 1, 255, kSpeedRange),
    Required("pause"),
    Required("extraHeight"),
};
constexpr EnableRule kBookflipEnables[] = {
    {"extraHeight", EnableWhen::NonZeroInt, "backColour"},
};
constexpr PageTable kBookflipPage{.fields = kBookflipFields, .checks = kBookflipChecks,
                                  .enables = kBookflipEnables,
                                  .rescale = {"res", "width", "height"}};

// ---------------------------------------------------------------- MOSAIC
constexpr auto kMosaicFields = WithList(std::array{
    Group("images", "Images", {}, 0).Span(3),
    Group("options", {}, {}, 0).Span(2),
    Group("size", "Size", "options", 0),
    Group("tiles", "Tiles", "options", 2),
    WidthBox("size", 0, 0).Flags(kReadOnly),
    HeightBox("size", 1, 0).Flags(kReadOnly),
    Resolution("options", 1),
}, std::array{
    Edit("tilesWidth", "Width", "tiles", 0).Text("TilesWidth").Digits().Max(4).Tip("Tiles width (change applet horizontal size)"),
    Edit("tilesHeight", "Height", "tiles", 1).Text("TilesHeight").Digits().Max(4).Tip("Tiles heigth (change applet vertical size)"),
    Edit("tilesSteps", "Steps", "tiles", 2).Text("TilesSteps").Digits().Max(2).Tip("Rotation speed of tiles (8..32)"),
    Edit("pause", "Pause (ms)", "options", 3).Text("Pause").Max(6).Tip(kHoldTime),
    BackgroundColour("options", 4),
    Check("backImage", "Background image", {}, 1).Optional("BackImage", "backImagePath").Tip("Enable/disable background image"),
    Edit("backImagePath", {}, {}, 1).Flags(kDisabled).Max(kPathLength).Tip("Background image path").Span(3),
    Button("backBrowse", "Browse...", {}, 1).Flags(kDisabled).Tip("Browse for background image"),
});
constexpr CheckRow kMosaicChecks[] = {
    CustomCheck("add", kAtLeastTwoPicturesMessage),
    Required("pause"),
    CustomCheck("tilesWidth", "Error ! The minimum value is 1 and maximum value must be image width/3"),
    CustomCheck("tilesHeight", "Error ! The minimum value is 1 and maximum value must be image height/3"),
    IntRange("tilesSteps", 8, 32, "Error ! The parameter range is 8...32"),
    Required("backImagePath").If(When::Enabled),
};
constexpr EnableRule kMosaicEnables[] = {
    {"backImage", EnableWhen::Checked, "backImagePath", true},
    {"backImage", EnableWhen::Checked, "backBrowse"},
};
constexpr PickerRule kMosaicPickers[] = {
    {.button = "backBrowse", .nameField = "backImagePath", .size = PickerSize::SizeByResolution,
     .message = kBackgroundSize, .other = "res"},
};
constexpr PageTable kMosaicPage{.fields = kMosaicFields, .checks = kMosaicChecks,
                                .enables = kMosaicEnables, .pickers = kMosaicPickers,
                                .rescale = {"res", "width", "height"}};

// ---------------------------------------------------------------- CUBEMENU
constexpr auto kCubemenuFields = WithList(std::array{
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
constexpr CheckRow kCubemenuChecks[] = {
    CustomCheck("add", kSixFacesMessage),
    Required("rotX"), Required("rotY"), Required("rotZ"),
};
constexpr PickerRule kCubemenuPickers[] = {
    {.button = "backBrowse", .nameField = "backImage", .size = PickerSize::SizeByResolution,
     .message = kBackgroundSize, .other = "res"},
};
constexpr PageTable kCubemenuPage{.fields = kCubemenuFields, .checks = kCubemenuChecks,
                                  .pickers = kCubemenuPickers};

// ---------------------------------------------------------------- BLUR
constexpr FieldRow kBlurFields[] = {
    Group("size", "Size", {}, 0).Span(2),
    Group("replay", "Replay mode", {}, 3).Span(2),
    Group("ping", "Ping", {}, 4),
    Group("pong", "Pong", {}, 4),
    WidthBox("size", 0, 0).Flags(kReadOnly),
    HeightBox("size", 0, 0).Flags(kReadOnly),
    Edit("format", "Image type", {}, 0).Text("FormatValue").Flags(kReadOnly),
    Edit("frames", "Frames", {}, 1).Text("ImgsValue").Flags(kReadOnly).Max(kPathLength).Tip("Image files relative path").Span(3),
    Button("framesBrowse", "&Browse...", {}, 1).Tip("Browse for path"),
    Edit("numFrames", "Num. frames", {}, 2).Text("NumImages").Digits().Max(3).Tip("Number of images"),
    Radio("pingPong", "Ping pong", "replay", 0).Pair("PingPong", "YES", "NO", "cyclic").Flags(kChecked).Tip("Enable ping/pong repeat mode 1234,4321,1234..."),
    Radio("cyclic", "Cyclic", "replay", 0).Tip("Enable cycling repeat mode 1234,1234,1234..."),
    Check("doubleSize", "Double size", {}, 3).YesNo("DoubleSize").Flags(kChecked).Tip("Double the original size of images"),
    Edit("speed", "Play speed", {}, 2).Text("Speed").Digits().Max(6).Tip("Play Speed (milliseconds)"),
    Edit("pingPause", "Pause", "ping", 0).Text("PingPause").Digits().Max(6).Tip("Pause after first frame"),
    Edit("pongPause", "Pause", "pong", 0).Text("PongPause").Digits().Max(6).Tip("Pause after last frame"),
    Edit("pingAudio", "Audio", "ping", 1).Text("AudioPing").Max(kPathLength).Tip("Sound file for effect during first frame").Span(3),
    Button("pingBrowse", "Bro&wse...", "ping", 1).Tip("Browse for file"),
    Edit("pongAudio", "Audio", "pong", 1).Text("AudioPong").Max(kPathLength).Tip("Sound file for effect during last frame").Span(3),
    Button("pongBrowse", "Br&owse...", "pong", 1).Tip("Browse for file"),
};
// The pauses count also while "Cyclic" has them disabled.
constexpr CheckRow kBlurChecks[] = {
    Required("frames"), Required("speed"), Required("numFrames"),
    Required("pongPause"), Required("pingPause"),
};
// "Cyclic" greys out what only the ping-pong mode uses; either radio can
// change the mode.
constexpr std::string_view kPingPongOnly[] = {"pingPause", "pongPause", "pingAudio",
                                              "pongAudio", "pingBrowse", "pongBrowse"};
constexpr EnableRule kBlurEnables[] = {
    {"pingPong", EnableWhen::Checked, kPingPongOnly[0]}, {"cyclic", EnableWhen::Unchecked, kPingPongOnly[0]},
    {"pingPong", EnableWhen::Checked, kPingPongOnly[1]}, {"cyclic", EnableWhen::Unchecked, kPingPongOnly[1]},
    {"pingPong", EnableWhen::Checked, kPingPongOnly[2]}, {"cyclic", EnableWhen::Unchecked, kPingPongOnly[2]},
    {"pingPong", EnableWhen::Checked, kPingPongOnly[3]}, {"cyclic", EnableWhen::Unchecked, kPingPongOnly[3]},
    {"pingPong", EnableWhen::Checked, kPingPongOnly[4]}, {"cyclic", EnableWhen::Unchecked, kPingPongOnly[4]},
    {"pingPong", EnableWhen::Checked, kPingPongOnly[5]}, {"cyclic", EnableWhen::Unchecked, kPingPongOnly[5]},
};
constexpr PageTable kBlurPage{.fields = kBlurFields, .checks = kBlurChecks,
                              .enables = kBlurEnables};
// clang-format on

// A page with a picture list: the editor's buttons and boxes, and the
// applet size that follows the pictures added (except on the cube).
class ImageListPage : public TablePage {
  public:
    ImageListPage(const PageTable& table, ImageListStyle style) : TablePage(table), style_(style) {}

  protected:
    void EntrySetup() override {
        editor_.emplace(style_, ImageListControls{.list = Id("list"),
                                                  .add = Id("add"),
                                                  .moveUp = Id("moveUp"),
                                                  .moveDown = Id("moveDown"),
                                                  .remove = Id("remove"),
                                                  .link = Id("link"),
                                                  .status = Id("status"),
                                                  .flip = Id("flip")});
        editor_->ShowSelectedImage(Model());
    }
    void LoadCustom(const FieldRow&, std::string_view section) override {
        editor_->Load(Model(), Context().Settings(), section);
    }
    void OnLoaded() override { editor_->ShowSelectedImage(Model()); }
    void SaveCustom(const FieldRow&, std::string_view section) override {
        editor_->Save(Model(), Context().Settings(), section);
    }
    void OnChanged(ControlId id) override {
        if (Loading())
            return;
        if (id == Id("list")) {
            editor_->ShowSelectedImage(Model());
        } else if (id == Id("flip")) {
            editor_->StoreFlipMode(Model());
        }
    }
    // A link or message counts once the user leaves its box.
    void OnFocusLost(ControlId id) override { editor_->FieldLeft(Model(), id); }
    void OnClicked(ControlId id) override {
        if (id == Id("add")) {
            if (const auto last = editor_->AddImages(Model(), Context().GetDesktop(), Folder()))
                PicturesAdded(*last);
        } else if (id == Id("moveUp")) {
            editor_->MoveImageUp(Model());
        } else if (id == Id("moveDown")) {
            editor_->MoveImageDown(Model());
        } else if (id == Id("remove")) {
            editor_->RemoveImage(Model());
        }
    }
    bool CustomCheck(const CheckRow& check) override {
        if (check.field != "add")
            return true;
        const int needed = style_.cubeFaces ? kCubeFaces : 2;
        return editor_->Count(Model()) >= needed || Refuse(Id("add"), check.message);
    }

    // The applet size follows the last picture added; the cube's faces
    // leave it as typed.
    virtual void PicturesAdded(PictureSize last) {
        if (style_.cubeFaces)
            return;
        Ctl("width").text = std::to_string(last.width);
        Ctl("height").text = std::to_string(last.height + ExtraHeight());
        SetKeptResolution(1);
        AfterSizeFromPictures();
        ApplyResolution();
    }
    virtual int ExtraHeight() { return 0; }
    virtual void AfterSizeFromPictures() {}

    std::string Folder() { return AppletFolder(Context().InstallDir(), AppletKey()); }
    std::optional<ImageListEditor> editor_;

  private:
    ImageListStyle style_;
};

// BOOKFLIP: the height carries the extra height on top of the pictures.
class BookflipPage : public ImageListPage {
  public:
    BookflipPage() : ImageListPage(kBookflipPage, {.flipModes = true}) {}

  protected:
    void EntrySetup() override {
        ImageListPage::EntrySetup();
        Ctl("flip").selected = 0;
    }
    void OnChanged(ControlId id) override {
        // The loaded extra height is already part of the loaded height.
        if (id == Id("extraHeight") && Loading())
            appliedExtra_ = ExtraHeight();
        ImageListPage::OnChanged(id);
    }
    // The height takes the new extra height once the user leaves its box.
    void OnFocusLost(ControlId id) override {
        if (id != Id("extraHeight")) {
            ImageListPage::OnFocusLost(id);
            return;
        }
        const int extra = ExtraHeight();
        Control& height = Ctl("height");
        height.text = std::to_string(static_cast<long>(ToInt(height.text)) + extra - appliedExtra_);
        appliedExtra_ = extra;
    }
    void ApplyResolution() override {
        Control& height = Ctl("height");
        height.text = std::to_string(static_cast<long>(ToInt(height.text)) - appliedExtra_);
        ImageListPage::ApplyResolution();
        appliedExtra_ = ExtraHeight();
        height.text = std::to_string(static_cast<long>(ToInt(height.text)) + appliedExtra_);
    }
    int ExtraHeight() override { return ToInt(Ctl("extraHeight").text); }

  private:
    int appliedExtra_ = 0;
};

// MOSAIC: the turning tiles need room around the first picture.
class MosaicPage : public ImageListPage {
  public:
    MosaicPage() : ImageListPage(kMosaicPage, {}) {}

  protected:
    // The size follows the tile counts once the user leaves their boxes.
    void OnFocusLost(ControlId id) override {
        if (id == Id("tilesWidth") || id == Id("tilesHeight")) {
            UpdateMosaicSize();
            return;
        }
        ImageListPage::OnFocusLost(id);
    }
    void AfterSizeFromPictures() override { UpdateMosaicSize(); }
    bool CustomCheck(const CheckRow& check) override {
        const bool wide = check.field == "tilesWidth";
        if (!wide && check.field != "tilesHeight")
            return ImageListPage::CustomCheck(check);
        const int side = ToInt(Ctl(wide ? "width" : "height").text);
        const auto tiles = ParseStrictInt(Ctl(check.field).text);
        if (tiles && *tiles >= 1 && *tiles <= side / 3)
            return true;
        return Refuse(Id(check.field), check.message);
    }

  private:
    void UpdateMosaicSize() {
        const std::optional<PictureSize> first = editor_->FirstImageSize(Model(), Folder());
        if (!first)
            return;
        const PictureSize size =
            MosaicSize(*first, ToInt(Ctl("tilesWidth").text), ToInt(Ctl("tilesHeight").text));
        Ctl("width").text = std::to_string(size.width);
        Ctl("height").text = std::to_string(size.height);
        // The boxes now hold the picture's own scale.
        SetKeptResolution(1);
        ApplyResolution();
    }
};

// BLUR: the frames and sounds pickers, and the doubled size.
class BlurPage : public TablePage {
  public:
    BlurPage() : TablePage(kBlurPage) {}

  protected:
    void OnChanged(ControlId id) override {
        if (id != Id("doubleSize") || Loading())
            return;
        const bool doubled = Ctl("doubleSize").checked;
        for (const char* name : {"width", "height"}) {
            Control& box = Ctl(name);
            const long value = ToInt(box.text);
            box.text = std::to_string(doubled ? 2 * value : value / 2);
        }
    }
    void OnClicked(ControlId id) override {
        // Frames and sounds always go to the BLUR folder.
        const std::string folder = AppletFolder(Context().InstallDir(), "BLUR");
        Desktop& desktop = Context().GetDesktop();
        if (id == Id("framesBrowse")) {
            const std::optional<FrameSequence> frames = PickFrames(desktop, folder);
            if (!frames)
                return;
            const long factor = Ctl("doubleSize").checked ? 2 : 1;
            Ctl("frames").text = frames->prefix;
            Ctl("numFrames").text = std::to_string(frames->count);
            Ctl("width").text = std::to_string(factor * frames->width);
            Ctl("height").text = std::to_string(factor * frames->height);
            Ctl("format").text = frames->type;
        } else if (id == Id("pingBrowse") || id == Id("pongBrowse")) {
            if (const std::optional<std::string> sound = PickSound(desktop, folder))
                Ctl(id == Id("pingBrowse") ? "pingAudio" : "pongAudio").text = *sound;
        }
    }
};

}  // namespace

std::unique_ptr<PageBehaviour> MakeImageListPage(PageKind kind) {
    switch (kind) {
        case PageKind::Cfade:
            return std::make_unique<ImageListPage>(kCfadePage, ImageListStyle{});
        case PageKind::Bookflip:
            return std::make_unique<BookflipPage>();
        case PageKind::Mosaic:
            return std::make_unique<MosaicPage>();
        case PageKind::Cubemenu:
            return std::make_unique<ImageListPage>(kCubemenuPage,
                                                   ImageListStyle{.cubeFaces = true});
        case PageKind::Blur:
            return std::make_unique<BlurPage>();
        default:
            return nullptr;
    }
}

}  // namespace velk
