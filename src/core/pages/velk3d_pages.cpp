// The two pages of the 3D renderer VELK3D: the VELK3D page (size, textures
// and light maps, fog, background, script) and the VELK3D script page (the
// objects of the script "Objects"). Many render techniques need a texture or
// a light map of the first page: the first page checks its own boxes, the
// script page what the first page saved.

#include <algorithm>
#include <array>
#include <optional>
#include <string>

#include "core/catalog/applet_catalog.h"
#include "core/editors/texture_picker.h"
#include "core/pages/image_list_pages.h"
#include "core/pages/info_box.h"
#include "core/pages/table_page.h"
#include "core/settings/number_check.h"
#include "core/text/numbers.h"

namespace velk {

namespace {

constexpr int kPathLength = 260;
constexpr std::string_view kObjects = "Objects";

// clang-format off
constexpr std::string_view kRenderTechniques[] = {
    "Plain texture", "Gouraud shading", "Phong shading", "Gaussian phong shading",
    "Transparent (light)", "Transparent (medium)", "Liquid texture", "Liquid gouraud shading",
    "Liquid phong shading", "Liquid transparent", "Reflects mirror view", "Particles",
    "Darker plain texture", "Metal shading", "Environment mapping"};
constexpr std::string_view kTextures[] = {"0", "1", "2"};
constexpr std::string_view kBackgrounds[] = {"black", "sphere", "colour"};
constexpr std::string_view kScripts[] = {"Objects", "Labyrinth"};
constexpr std::string_view kMainTypes[] = {"sphere", "sheet", "cone"};
constexpr std::string_view kChildTypes[] = {"Off", "Toroids", "Stretching spheres", "Cones"};
constexpr std::string_view kFunctions[] = {"0", "1", "2"};
constexpr std::string_view kShadows[] = {"No", "Hires", "Lores"};
constexpr std::string_view kLightBalls[] = {"0", "1", "2", "3", "4", "5", "6"};

constexpr std::string_view kTextureTip = "64x64 or 128x128 GIF image";

// Render techniques that need a light map, by position in the list.
constexpr int kReflectsMirrorView = 10;
bool NeedsPhongMap(int technique) {
    return technique == 2 || technique == 8 || technique == 13;
}
bool NeedsGaussMap(int technique) {
    return technique == 3;
}

// A texture box with its switch and its "..." button.
struct TextureRow {
    std::string_view check;  // empty for "Texture 0", which has no switch
    std::string_view box;
    std::string_view button;
    std::string_view key;
};
constexpr TextureRow kTextureRows[] = {
    {{}, "texture0", "texture0Browse", "Texture0"},
    {"texture1", "texture1Path", "texture1Browse", "Texture1"},
    {"texture2", "texture2Path", "texture2Browse", "Texture2"},
    {"phongMap", "phongMapPath", "phongMapBrowse", "PhongMap"},
    {"gaussMap", "gaussMapPath", "gaussMapBrowse", "GPhongMap"},
};

constexpr FieldRow TextureSwitch(std::string_view name, std::string_view caption, int row) {
    FieldRow s = Check(name, caption, "textures", row).Stored(Store::Custom);
    return s;
}
constexpr FieldRow TextureBox(std::string_view name, int row, std::string_view tip) {
    return Edit(name, {}, "textures", row).Max(kPathLength).Tip(tip).Span(3);
}
constexpr FieldRow TextureButton(std::string_view name, int row) {
    return Button(name, "...", "textures", row);
}

// ---------------------------------------------------------------- VELK3D page
constexpr FieldRow kVelk3dFields[] = {
    Group("left", {}, {}, 0).Span(3),
    Group("right", {}, {}, 0).Span(2),
    Group("size", "Size", "left", 0),
    Group("textures", {}, "left", 1),
    Group("fogGroup", {}, "right", 1),
    Group("backGroup", {}, "right", 2),
    WidthBox("size", 0, 4),
    HeightBox("size", 0, 4),
    Edit("realWidth", "Real W.", "size", 1).Text("RealWidth").Digits().Max(4).Tip("Internal real width"),
    Edit("realHeight", "Real H.", "size", 1).Text("RealHeight").Digits().Max(4).Tip("Internal real height"),
    Edit("texture0", "Texture 0", "textures", 0).Stored(Store::Custom).Max(kPathLength).Tip(kTextureTip).Span(4),
    TextureButton("texture0Browse", 0),
    TextureSwitch("texture1", "Texture 1", 1),
    TextureBox("texture1Path", 1, kTextureTip),
    TextureButton("texture1Browse", 1),
    TextureSwitch("texture2", "Texture 2", 2),
    TextureBox("texture2Path", 2, kTextureTip),
    TextureButton("texture2Browse", 2),
    TextureSwitch("phongMap", "Phong map", 3),
    TextureBox("phongMapPath", 3, "Phong light texture (64x64 or 128x128 GIF image)"),
    TextureButton("phongMapBrowse", 3),
    TextureSwitch("gaussMap", "Gauss map", 4),
    TextureBox("gaussMapPath", 4, "Gauss Phong light texture (64x64 or 128x128 GIF image)"),
    TextureButton("gaussMapBrowse", 4),
    Check("interactive", "Interactive mode", "right", 0).YesNo("InterativeMode").Flags(kCheckedUnlessOff).Tip("Enable/disable interactive mode"),
    Check("fog", "Fog", "fogGroup", 0).Forms("Fog", "1", "0").Tip("Enable/disable fog effect"),
    Edit("fogNear", "Start", "fogGroup", 0).Text("FogNear").Digits().Max(4).Tip("Distance when it starts to obfuscate objects (0..1000)"),
    Edit("fogFar", "Stop", "fogGroup", 0).Text("FogFar").Digits().Max(4).Tip("Where object become totally obuscated by fog (0..1000)"),
    List("background", "Background", kBackgrounds, "backGroup", 0).Item("Backmode", "sphere").Tip("Enable/disable background"),
    List("backRender", "Backg. render", kRenderTechniques, "backGroup", 1).Item("BackRender", "Liquid gouraud shading").Tip("Render technique"),
    List("backTexture", "Back texture", kTextures, "backGroup", 2).Item("BackTexture", "2").Tip("Texture image"),
    List("script", "Script", kScripts, "right", 3).Item("Script", "Objects").Tip("Graphical effect"),
    ColourButton("backColour", "Background color...", "backGroup", 3).ColourKeys("BackColorR", "BackColorG", "BackColorB").Tip("Change background color"),
    Check("blur", "Blur motion", "right", 0).Forms("Blur", "1", "0").Flags(kCheckedUnlessOff).Tip("Enable/disable blur effect"),
    Button("custom3d", "Custom 3D objects ?", "right", 4),
    TextscrollSwitch(1),
};
constexpr CheckRow kVelk3dChecks[] = {
    Required("realWidth"), Required("realHeight"), Required("texture0"),
    Required("texture1Path").If(When::Enabled),
    Required("texture2Path").If(When::Enabled),
    Required("phongMapPath").If(When::Enabled),
    Required("gaussMapPath").If(When::Enabled),
    IntRange("fogNear", 0, 1000, "Error ! The \"Fog start\" parameter range is 0..1000"),
    IntRange("fogFar", 0, 1000, "Error ! The \"Fog stop\" parameter range is 0..1000"),
    CustomCheck("backRender"),
};
constexpr EnableRule kVelk3dEnables[] = {
    {"texture1", EnableWhen::Checked, "texture1Path", true},
    {"texture1", EnableWhen::Checked, "texture1Browse"},
    {"texture2", EnableWhen::Checked, "texture2Path", true},
    {"texture2", EnableWhen::Checked, "texture2Browse"},
    {"phongMap", EnableWhen::Checked, "phongMapPath", true},
    {"phongMap", EnableWhen::Checked, "phongMapBrowse"},
    {"gaussMap", EnableWhen::Checked, "gaussMapPath", true},
    {"gaussMap", EnableWhen::Checked, "gaussMapBrowse"},
    {"fog", EnableWhen::Checked, "fogNear"},
    {"fog", EnableWhen::Checked, "fogFar"},
};
constexpr PageTable kVelk3dPage{.fields = kVelk3dFields, .checks = kVelk3dChecks,
                                .enables = kVelk3dEnables};

// ---------------------------------------------------------------- VELK3D script page
constexpr std::string_view kObjectsCaption = "Velk 3D script \"Objects\" parameters";
constexpr std::string_view kLabyrinthCaption = "Velk 3D script \"Labyrinth\" parameters";

constexpr FieldRow kScriptFields[] = {
    Group("script", kObjectsCaption, {}, 0),
    Group("main", {}, "script", 0),
    Group("child", {}, "script", 0),
    Group("extras", {}, "script", 0),
    Group("rot", "Rot", "script", 1),
    Group("sheet", "Sheet object", "script", 2),
    List("mainRender", "Render", kRenderTechniques, "main", 1).Item("MainRender", "Gouraud shading").Tip("Render technique"),
    List("mainTexture", "Texture", kTextures, "main", 2).Item("MainTexture", "0").Tip("Texture image"),
    List("childRender", "Render", kRenderTechniques, "child", 1).Item("ChildRender", "Liquid gouraud shading").Tip("Render technique"),
    List("childTexture", "Texture", kTextures, "child", 2).Item("ChildTexture", "1").Tip("Texture image"),
    Check("animLight", "Animlight", "extras", 0).YesNo("AimLight").Tip("Enable/disable metallic lightning effect"),
    // Only the script "Objects" has the fields from here on.
    List("mainType", "Type", kMainTypes, "main", 0).Item("MainType", "sheet").Tip("Main object"),
    Label("floor", "Floor", "main", 0).Flags(kHidden),
    List("childType", "Type", kChildTypes, "child", 0).Item("ChildType", "Stretching spheres").Tip("Child object"),
    Label("walls", "Walls", "child", 0).Flags(kHidden),
    Edit("rotX", "X", "rot", 0).Text("RotX").Max(4).Tip("X rotation speed"),
    Edit("rotY", "Y", "rot", 0).Text("RotY").Max(4).Tip("Y rotation speed"),
    Edit("rotZ", "Z", "rot", 0).Text("RotZ").Max(4).Tip("Z rotation speed"),
    Edit("sheetHeight", "Height", "sheet", 0).Text("SheetHeight").Digits().Max(4).Tip("Sheet height"),
    Edit("sheetWidth", "Width", "sheet", 0).Text("SheetWidth").Digits().Max(4).Tip("Sheet width"),
    Edit("sheetNumX", "N. height faces", "sheet", 1).Text("SheetNumX").Digits().Max(4).Tip("Number of height faces subdivisions"),
    Edit("sheetNumY", "N. width faces", "sheet", 1).Text("SheetNumY").Digits().Max(4).Tip("Number of width faces subdivisions"),
    Edit("sheetAdd", "Add", "sheet", 2).Text("SheetAdd").Max(4).Tip("Value to add for anim (0 .. 3.14)"),
    Edit("sheetAmplitude", "Wav. ampl.", "sheet", 2).Text("SheetH").Digits().Max(4).Tip("Aplitude of waving"),
    Edit("sheetPeriod1", "Period1", "sheet", 3).Text("SheetPeriod1").Max(4).Tip("Period for height sine, in radiants (3.14 = 1 period)"),
    Edit("sheetPeriod2", "Period2", "sheet", 3).Text("SheetPeriod2").Max(4).Tip("Period for width sine, in radiants (3.14 = 1 period)"),
    List("sheetFunction", "Function", kFunctions, "sheet", 2).Item("SheetFunction", "2").Tip("Function to use for waving (0 .. 2)"),
    List("shadow", "Walls", kShadows, "extras", 1).Item("Shadow", "No").Tip("Enable/disable projected shadows"),
    Check("mirror", "Mirror", "extras", 2).Forms("Mirror", "1", "0").Flags(kCheckedUnlessOff).Tip("Enable/disable mirror effect"),
    List("lightBalls", "Lightballs", kLightBalls, "extras", 3).Item("LightBalls", "6").Tip("Lightballs effect"),
};
constexpr std::string_view kRotRange = "Error ! Parameter range is 0 .. 2.0";
constexpr std::string_view kAddRange = "Error ! Parameter range is 0.. 3.14";
constexpr CheckRow kScriptChecks[] = {
    CustomCheck("mainRender"),  // what the renderer needs from the VELK3D page
    Required("rotX").If(When::Enabled), CustomCheck("rotX", kRotRange).If(When::Enabled),
    Required("rotY").If(When::Enabled), CustomCheck("rotY", kRotRange).If(When::Enabled),
    Required("rotZ").If(When::Enabled), CustomCheck("rotZ", kRotRange).If(When::Enabled),
    Required("sheetAdd").If(When::Enabled), CustomCheck("sheetAdd", kAddRange).If(When::Enabled),
    Required("sheetHeight").If(When::Enabled),
    Required("sheetWidth").If(When::Enabled),
    Required("sheetNumX").If(When::Enabled),
    Required("sheetNumY").If(When::Enabled),
    Required("sheetAmplitude").If(When::Enabled),
    Required("sheetPeriod1").If(When::Enabled),
    Required("sheetPeriod2").If(When::Enabled),
};
constexpr PageTable kScriptPage{.fields = kScriptFields, .checks = kScriptChecks};

// Controls that only the script "Objects" uses.
constexpr std::string_view kSheetFields[] = {
    "sheetHeight", "sheetWidth", "sheetNumX", "sheetNumY", "sheetAdd", "sheetAmplitude",
    "sheetPeriod1", "sheetPeriod2", "sheetFunction"};
constexpr std::string_view kObjectsOnly[] = {"rotX", "rotY", "rotZ", "mirror", "lightBalls",
                                             "shadow"};
// clang-format on

class Velk3dPage : public TablePage {
  public:
    Velk3dPage() : TablePage(kVelk3dPage) {}

  protected:
    void LoadCustom(const FieldRow& field, std::string_view section) override {
        const TextureRow& row = TextureRowOf(field.name);
        const std::string value = Context().Settings().ReadSetting(section, row.key);
        const bool set = !value.empty() && value != "NO";
        if (!row.check.empty())
            Ctl(row.check).checked = set;
        Ctl(row.box).text = set ? value : std::string();
    }
    void SaveCustom(const FieldRow& field, std::string_view section) override {
        const TextureRow& row = TextureRowOf(field.name);
        // An unchecked switch has emptied its box.
        Context().Settings().WriteSetting(section, row.key,
                                          Ctl(row.box).text.substr(0, kMaxSettingLength));
    }
    void OnChanged(ControlId id) override {
        if (id != Id("background"))
            return;
        const std::string mode = Ctl("background").SelectedText();
        Control& blur = Ctl("blur");
        blur.enabled = mode == "black";
        if (!blur.enabled)
            blur.checked = false;
        Ctl("backRender").enabled = mode == "sphere";
        Ctl("backTexture").enabled = mode == "sphere";
        Ctl("backColour").enabled = mode == "colour";
    }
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
    bool CustomCheck(const CheckRow&) override {
        const Control& render = Ctl("backRender");
        if (!render.enabled)
            return true;
        const int technique = render.selected;
        if (NeedsPhongMap(technique) && Ctl("phongMapPath").text.empty())
            return Refuse(Id("phongMap"), "\"Phong map\" must be set");
        if (NeedsGaussMap(technique) && Ctl("gaussMapPath").text.empty())
            return Refuse(Id("gaussMap"), "\"Gauss map\" must be set");
        if (technique == kReflectsMirrorView && Ctl("script").SelectedText() != kObjects) {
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
    const TextureRow& TextureRowOf(std::string_view name) const {
        for (const TextureRow& row : kTextureRows) {
            if (row.check == name || (row.check.empty() && row.box == name))
                return row;
        }
        return kTextureRows[0];
    }
};

class Velk3dScriptPage : public TablePage {
  public:
    Velk3dScriptPage() : TablePage(kScriptPage) {}

  protected:
    // The layout follows the script saved for the applet.
    void EntrySetup() override {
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
        objectsLoaded_ = Context().Settings().ReadSetting(section, "Script") == kObjects;
    }
    bool SkipLoad(const FieldRow& field) const override {
        return !objectsLoaded_ && ObjectsOnly(field);
    }
    // Saving follows the script the applet has now.
    bool SkipSave(const FieldRow& field) override {
        return ObjectsOnly(field) &&
               Context().Settings().ReadSetting(AppletKey(), "Script") != kObjects;
    }
    void OnChanged(ControlId id) override {
        if (id == Id("mainType")) {
            const bool sheet = Ctl("mainType").SelectedText() == "sheet";
            for (std::string_view name : kSheetFields)
                Ctl(name).enabled = sheet;
        } else if (id == Id("childType")) {
            const bool child = Ctl("childType").SelectedText() != "Off";
            Ctl("childRender").enabled = child;
            Ctl("childTexture").enabled = child;
        }
    }
    bool CustomCheck(const CheckRow& check) override {
        if (check.field == "mainRender")
            return SavedMapsSuffice();
        const std::string_view high = check.message == kRotRange ? "2.0" : "3.14";
        if (IsNumberInRange(Ctl(check.field).text, "0", high))
            return true;
        return Refuse(Id(check.field), check.message);
    }

  private:
    bool ObjectsOnly(const FieldRow& field) const { return Id(field.name) > Id("animLight"); }

    // The render techniques and textures chosen here need the maps and
    // textures that the VELK3D page saved.
    bool SavedMapsSuffice() {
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
            const int technique = Ctl(render).selected;
            if (NeedsPhongMap(technique) && missing("PhongMap"))
                return tell(kPhong);
            if (NeedsGaussMap(technique) && missing("GPhongMap"))
                return tell(kGauss);
        }
        for (const char* texture : {"childTexture", "mainTexture"}) {
            const std::string number = Ctl(texture).SelectedText();
            if (number == "1" && missing("Texture1"))
                return tell("\"Texture 1\" must be set, to set go back to previous step");
            if (number == "2" && missing("Texture2"))
                return tell("\"Texture 2\" must be set, to set go back to previous step");
        }
        if (ParseLeadingInt(Ctl("lightBalls").SelectedText()) > 0 && missing("PhongMap"))
            return tell(kPhong);
        return true;
    }

    bool objectsLoaded_ = true;
};

}  // namespace

std::unique_ptr<PageBehaviour> MakeVelk3dPage(PageKind kind) {
    switch (kind) {
        case PageKind::Velk3d:
            return std::make_unique<Velk3dPage>();
        case PageKind::Velk3dScript:
            return std::make_unique<Velk3dScriptPage>();
        default:
            return nullptr;
    }
}

}  // namespace velk
