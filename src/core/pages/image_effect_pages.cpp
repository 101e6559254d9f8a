// The code of the LENS, DEFORM and ROT pages: the few rules their tables
// (catalog/applets) cannot say.

#include <algorithm>
#include <string>

#include "core/catalog/applets/rot.h"
#include "core/pages/page_registry.h"
#include "core/pages/table_page.h"
#include "core/text/numbers.h"

namespace velk {

namespace {

// LENS: the lens must fit in half of the picture's smaller side.
class LensPage : public TablePage {
  public:
    using TablePage::TablePage;

  protected:
    bool CustomCheck(const CheckRow& check) override {
        const long width = ParseLeadingInt(Ctl("width").text);
        const long height = ParseLeadingInt(Ctl("height").text);
        const long half = std::min(width, height) / 2;
        if (ParseLeadingInt(Ctl(check.field).text) <= half)
            return true;
        return Refuse(Id(check.field),
                      "Error ! Value can't be grater than " + std::to_string(half));
    }
};

// DEFORM: the wave offset lies between 0 and the applet width.
class DeformPage : public TablePage {
  public:
    using TablePage::TablePage;

  protected:
    bool CustomCheck(const CheckRow& check) override {
        const long offset = ParseLeadingInt(Ctl(check.field).text);
        if (offset >= 0 && offset <= ParseLeadingInt(Ctl("width").text))
            return true;
        return Refuse(Id(check.field), check.message);
    }
};

// ROT: the rotate mode decides which speeds, zooms, distortions and pauses
// are in use; a text that names no mode changes nothing.
class RotPage : public TablePage {
  public:
    using TablePage::TablePage;

  protected:
    void OnChanged(ControlId id) override {
        if (id != Id("mode"))
            return;
        const std::string mode = Model().Get(id).SelectedText();
        const auto* found =
            std::find(std::begin(applets::rot::kModes), std::end(applets::rot::kModes), mode);
        if (found == std::end(applets::rot::kModes))
            return;
        const applets::rot::ModeUse& use =
            applets::rot::kModeUses[found - std::begin(applets::rot::kModes)];
        Ctl("rotSpeed").enabled = use.rotSpeed;
        Ctl("zoomMin").enabled = use.zoomRange;
        Ctl("zoomMax").enabled = use.zoomRange;
        Ctl("zoomSpeed").enabled = use.zoomSpeed;
        Ctl("modiX").enabled = use.distortion;
        Ctl("modiY").enabled = use.distortion;
        Ctl("distValue").enabled = use.distortion;
        Ctl("pause1").enabled = use.pauses;
        Ctl("pause2").enabled = use.pauses;
    }
};

}  // namespace

std::unique_ptr<PageBehaviour> MakeLensPage(const PageTable& table) {
    return std::make_unique<LensPage>(table);
}

std::unique_ptr<PageBehaviour> MakeDeformPage(const PageTable& table) {
    return std::make_unique<DeformPage>(table);
}

std::unique_ptr<PageBehaviour> MakeRotPage(const PageTable& table) {
    return std::make_unique<RotPage>(table);
}

}  // namespace velk
