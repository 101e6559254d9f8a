// The code of the two pages of the 3D renderer VELK3D: the VELK3D page (size,
// textures and light maps, fog, background, script) and the VELK3D script
// page (the objects of the script "Objects"); their tables are in
// catalog/applets. Many render techniques need a texture or a light map of
// the first page: the first page checks its own boxes, the script page what
// the first page saved.

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "core/catalog/applet_catalog.h"
#include "core/catalog/applets/velk3d.h"
#include "core/editors/texture_picker.h"
#include "core/pages/info_box.h"
#include "core/pages/page_registry.h"
#include "core/pages/table_page.h"
#include "core/settings/number_check.h"
#include "core/text/numbers.h"

namespace velk {

namespace {

using namespace applets::velk3d;

// Render styles whose shading reads the Phong map; both pages use it, the first on its own boxes
// and the script page on the saved settings.
bool NeedsPhongMap(int style) {
    return style == kPhongShading || style == kLiquidPhongShading || style == kMetalShading;
}
bool NeedsGaussMap(int style) {
    return style == kGaussianPhongShading;
}

class Velk3dPage : public TablePage {
  public:
    using TablePage::TablePage;

  protected:
    // A texture setting that is empty or "NO" counts as unset. It clears the row's switch, if the
    // row has one, and empties the box. Any other value ticks the switch and fills the box with
    // the value as read.
    void LoadCustom(const FieldRow& field, std::string_view section) override {
        const TextureRow& row = TextureRowOf(field.name);
        const std::string value = Context().Settings().ReadSetting(section, row.key);
        const bool set = !value.empty() && value != "NO";
        if (!row.check.empty())
            Ctl(row.check).checked = set;
        Ctl(row.box).text = set ? value : std::string();
    }
    // The box text is written as is, cut to kMaxSettingLength, so an unset texture is saved as an
    // empty value rather than "NO".
    void SaveCustom(const FieldRow& field, std::string_view section) override {
        const TextureRow& row = TextureRowOf(field.name);
        // An unchecked switch has emptied its box.
        Context().Settings().WriteSetting(section, row.key,
                                          Ctl(row.box).text.substr(0, kMaxSettingLength));
    }
    // Only the background list drives these controls. Blur is only allowed on a black background
    // and is unticked whenever it is disabled, so it cannot stay on unseen. The render technique
    // and texture follow the sphere mode, and the colour follows the colour mode.
    void OnChanged(ControlId id) override {
        if (id != Id("background"))
            return;
        const std::string mode = Ctl("background").SelectedText();
        Control& blur = Ctl("blur");
        blur.enabled = mode == kBlackBackground;
        if (!blur.enabled)
            blur.checked = false;
        Ctl("backRender").enabled = mode == kSphereBackground;
        Ctl("backTexture").enabled = mode == kSphereBackground;
        Ctl("backColour").enabled = mode == kColourBackground;
    }
    // Each texture row's button opens the picker in the applet's folder. A cancelled pick leaves
    // the box alone; a chosen name goes through Changed, so the table rules run as if the user had
    // typed it.
    void OnClicked(ControlId id) override {
        if (id == Id("custom3d")) {
            ShowCustom3dObjectsBox(Context());
            return;
        }
        for (const TextureRow& row : kTextureRows) {
            if (id != Id(row.button))
                continue;
            const std::string folder = AppletFolder(Context().InstallDir(), AppletKey());
            if (const std::optional<std::string> name =
                    PickTexture(Context().GetDesktop(), folder)) {
                Ctl(row.box).text = *name;
                Changed(Id(row.box));
            }
        }
    }
    // Ignores which row called it. The whole rule applies only while backRender is enabled, that
    // is on a sphere background. It checks the maps first, then the mirror-view script, then the
    // texture number. For example, Gaussian Phong shading with an empty gaussMapPath refuses and
    // puts the focus on gaussMap.
    bool CustomCheck(const CheckRow&) override {
        const Control& render = Ctl("backRender");
        if (!render.enabled)
            return true;
        const int style = render.selected;
        if (NeedsPhongMap(style) && Ctl("phongMapPath").text.empty())
            return Refuse(Id("phongMap"), "\"Phong map\" must be set");
        if (NeedsGaussMap(style) && Ctl("gaussMapPath").text.empty())
            return Refuse(Id("gaussMap"), "\"Gauss map\" must be set");
        if (style == kReflectsMirrorView && Ctl("script").SelectedText() != kObjects) {
            return Refuse(Id("backRender"), "Reflects mirror view require script 'Objects'");
        }
        const Control& texture = Ctl("backTexture");
        if (!texture.enabled)
            return true;
        // These two leave the focus where it is.
        const std::string number = texture.SelectedText();
        if (number == "1" && Ctl("texture1Path").text.empty())
            return Refuse(kNoControl, "\"Texture 1\" must be set");
        if (number == "2" && Ctl("texture2Path").text.empty())
            return Refuse(kNoControl, "\"Texture 2\" must be set");
        return true;
    }

  private:
    // Matches a field by the row's switch name, or by its box for rows without a switch; an
    // unmatched name falls back to the first row.
    const TextureRow& TextureRowOf(std::string_view name) const {
        for (const TextureRow& row : kTextureRows) {
            if (row.check == name || (row.check.empty() && row.box == name))
                return row;
        }
        return kTextureRows[0];
    }
};

// Its checks and skips look at the Script setting saved under the applet key, not at the other
// page's controls.
class Velk3dScriptPage : public TablePage {
  public:
    using TablePage::TablePage;

  protected:
    // The layout follows the script saved for the applet.
    void EntrySetup() override {
        // With Objects, the type lists are shown and the sheet fields enabled; OnChanged later
        // narrows those fields by the main type.
        const bool objects = Context().Settings().ReadSetting(AppletKey(), "Script") == kObjects;
        Ctl("mainType").visible = objects;
        Ctl("childType").visible = objects;
        Ctl("floor").visible = !objects;
        Ctl("walls").visible = !objects;
        Ctl("script").caption = std::string(objects ? kObjectsCaption : kLabyrinthCaption);
        for (std::string_view name : kObjectsOnly)
            Ctl(name).enabled = objects;
        for (std::string_view name : kSheetFields)
            Ctl(name).enabled = objects;
        Ctl("animLight").enabled = !objects;
    }
    void BeforeLoad(std::string_view section) override {
        // Records whether the section being loaded from, defaults included, has the Objects
        // script; SkipLoad uses it to leave objects-only fields untouched.
        objectsLoaded_ = Context().Settings().ReadSetting(section, "Script") == kObjects;
    }
    bool SkipLoad(const FieldRow& field) const override {
        return !objectsLoaded_ && ObjectsOnly(field);
    }
    // Saving follows the script the applet has now.
    bool SkipSave(const FieldRow& field) override {
        // Reads the applet's current script, which may differ from the one the page was loaded
        // from.
        return ObjectsOnly(field) &&
               Context().Settings().ReadSetting(AppletKey(), "Script") != kObjects;
    }
    void OnChanged(ControlId id) override {
        if (id == Id("mainType")) {
            const bool sheet = Ctl("mainType").SelectedText() == kSheet;
            for (std::string_view name : kSheetFields)
                Ctl(name).enabled = sheet;
        } else if (id == Id("childType")) {
            const bool child = Ctl("childType").SelectedText() != kNoChild;
            Ctl("childRender").enabled = child;
            Ctl("childTexture").enabled = child;
        }
    }
    // The mainRender row checks saved maps. Every other custom row is a range check from 0: up to
    // 2.0 for the kRotRange message, else up to 3.14. For example, "2.5" under kRotRange is
    // refused with the focus on that field.
    bool CustomCheck(const CheckRow& check) override {
        if (check.field == "mainRender")
            return SavedMapsSuffice();
        const std::string_view high = check.message == kRotRange ? "2.0" : "3.14";
        if (IsNumberInRange(Ctl(check.field).text, "0", high))
            return true;
        return Refuse(Id(check.field), check.message);
    }

  private:
    // Rests on table order: every field placed after animLight counts as objects-only, so moving
    // rows in the table changes what is skipped.
    bool ObjectsOnly(const FieldRow& field) const { return Id(field.name) > Id("animLight"); }

    // The render techniques and textures chosen here need the maps and
    // textures that the VELK3D page saved.
    bool SavedMapsSuffice() {
        // Main render is checked before child render; the child texture before the main texture.
        // Every refusal leaves the focus where it is.
        const SettingsStore& settings = Context().Settings();
        auto missing = [&](std::string_view key) {
            return settings.ReadSetting(AppletKey(), key).empty();
        };
        auto tell = [&](std::string_view message) { return Refuse(kNoControl, message); };
        constexpr std::string_view kPhong =
            "\"Phong map\" must be set, to set go back to previous step";
        constexpr std::string_view kGauss =
            "\"Gauss map\" must be set, to set go back to previous step";
        for (const char* render : {"mainRender", "childRender"}) {
            const int style = Ctl(render).selected;
            if (NeedsPhongMap(style) && missing("PhongMap"))
                return tell(kPhong);
            if (NeedsGaussMap(style) && missing("GPhongMap"))
                return tell(kGauss);
        }
        for (const char* texture : {"childTexture", "mainTexture"}) {
            const std::string number = Ctl(texture).SelectedText();
            if (number == "1" && missing("Texture1"))
                return tell("\"Texture 1\" must be set, to set go back to previous step");
            if (number == "2" && missing("Texture2"))
                return tell("\"Texture 2\" must be set, to set go back to previous step");
        }
        // A light-ball choice whose text starts with a number above zero, such as "3", needs the
        // saved Phong map.
        if (ParseLeadingInt(Ctl("lightBalls").SelectedText()) > 0 && missing("PhongMap"))
            return tell(kPhong);
        return true;
    }

    // True until BeforeLoad runs, so without it every field loads.
    bool objectsLoaded_ = true;
};

}  // namespace

std::unique_ptr<PageBehaviour> MakeVelk3dPage(const PageTable& table) {
    return std::make_unique<Velk3dPage>(table);
}

std::unique_ptr<PageBehaviour> MakeVelk3dScriptPage(const PageTable& table) {
    return std::make_unique<Velk3dScriptPage>(table);
}

}  // namespace velk
