// The code of the pages of the applets that show a series of pictures: CFADE,
// BOOKFLIP and MOSAIC (an ordered list with a link and a status message per
// picture), CUBEMENU (the six faces of a cube) and BLUR (a numbered frame
// sequence). It adds what their tables (catalog/applets) cannot say: the
// list editor's buttons, sizes that follow the pictures, BOOKFLIP's extra
// height and MOSAIC's tiles.

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "core/catalog/applet_catalog.h"
#include "core/editors/frame_sequence.h"
#include "core/editors/image_list.h"
#include "core/pages/page_registry.h"
#include "core/pages/table_page.h"
#include "core/text/numbers.h"

namespace velk {

namespace {

int ToInt(std::string_view text) {
    return static_cast<int>(std::clamp(ParseLeadingInt(text), -1'000'000'000L, 1'000'000'000L));
}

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
    explicit BookflipPage(const PageTable& table) : ImageListPage(table, {.flipModes = true}) {}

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
    explicit MosaicPage(const PageTable& table) : ImageListPage(table, {}) {}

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
    using TablePage::TablePage;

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

std::unique_ptr<PageBehaviour> MakePictureListPage(const PageTable& table) {
    return std::make_unique<ImageListPage>(table, ImageListStyle{});
}

std::unique_ptr<PageBehaviour> MakeCubeMenuPage(const PageTable& table) {
    return std::make_unique<ImageListPage>(table, ImageListStyle{.cubeFaces = true});
}

std::unique_ptr<PageBehaviour> MakeBookFlipPage(const PageTable& table) {
    return std::make_unique<BookflipPage>(table);
}

std::unique_ptr<PageBehaviour> MakeMosaicPage(const PageTable& table) {
    return std::make_unique<MosaicPage>(table);
}

std::unique_ptr<PageBehaviour> MakeFrameSequencePage(const PageTable& table) {
    return std::make_unique<BlurPage>(table);
}

}  // namespace velk
