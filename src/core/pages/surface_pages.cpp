// The code of the FLAG, FLAGLOAD and TMAPCUBE pages: the flag size rule and
// the cube's face list, which their tables (catalog/applets) cannot say.

#include <optional>
#include <string>

#include "core/catalog/applet_catalog.h"
#include "core/editors/image_list.h"
#include "core/pages/page_registry.h"
#include "core/pages/table_page.h"
#include "core/text/numbers.h"

namespace velk {

namespace {

// FLAG and FLAGLOAD: the applet is r x (151 + 2w) by r x (101 + 2w) pixels
// for resolution r and wind w, whenever either changes.
class FlagPage : public TablePage {
  public:
    using TablePage::TablePage;

  protected:
    void OnChanged(ControlId id) override {
        if (id != Id("wind") && id != Id("res"))
            return;
        const long r = ParseLeadingInt(Ctl("res").SelectedText());
        const long wind = ParseLeadingInt(Ctl("wind").SelectedText());
        Ctl("width").text = std::to_string(r * (151 + 2 * wind));
        Ctl("height").text = std::to_string(r * (101 + 2 * wind));
    }
};

// TMAPCUBE: six faces in a list, without links or messages.
class TexturedCubePage : public TablePage {
  public:
    using TablePage::TablePage;

  protected:
    void EntrySetup() override {
        editor_.emplace(ImageListStyle{.cubeFaces = true, .links = false},
                        ImageListControls{.list = Id("list"),
                                          .add = Id("add"),
                                          .moveUp = Id("moveUp"),
                                          .moveDown = Id("moveDown"),
                                          .remove = Id("remove")});
        editor_->ShowSelectedImage(Model());
    }
    void LoadCustom(const FieldRow&, std::string_view section) override {
        editor_->Load(Model(), Context().Settings(), section);
        editor_->ShowSelectedImage(Model());
    }
    void SaveCustom(const FieldRow&, std::string_view section) override {
        editor_->Save(Model(), Context().Settings(), section);
    }
    void OnChanged(ControlId id) override {
        if (id == Id("list") && !Loading())
            editor_->ShowSelectedImage(Model());
    }
    void OnClicked(ControlId id) override {
        if (id == Id("add")) {
            // The faces keep the applet's size as typed.
            editor_->AddImages(Model(), Context().GetDesktop(),
                               AppletFolder(Context().InstallDir(), AppletKey()));
        } else if (id == Id("moveUp")) {
            editor_->MoveImageUp(Model());
        } else if (id == Id("moveDown")) {
            editor_->MoveImageDown(Model());
        } else if (id == Id("remove")) {
            editor_->RemoveImage(Model());
        }
    }
    bool CustomCheck(const CheckRow& check) override {
        if (editor_->Count(Model()) >= kCubeFaces)
            return true;
        return Refuse(Id(check.field), check.message);
    }

  private:
    std::optional<ImageListEditor> editor_;
};

}  // namespace

std::unique_ptr<PageBehaviour> MakeFlagPage(const PageTable& table) {
    return std::make_unique<FlagPage>(table);
}

std::unique_ptr<PageBehaviour> MakeTexturedCubePage(const PageTable& table) {
    return std::make_unique<TexturedCubePage>(table);
}

}  // namespace velk
