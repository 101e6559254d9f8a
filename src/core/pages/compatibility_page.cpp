// The compatibility page: timing parameters for the Java virtual machine,
// the status bar and no-Java messages, and an optional image drawn over the
// applet.

#include "core/catalog/applet_catalog.h"
#include "core/pages/page_registry.h"
#include "core/pages/table_page.h"

namespace velk {

namespace {

// clang-format off
constexpr FieldRow kFields[] = {
    Group("expert", "Expert mode parameter", {}, 0),
    Group("message", "Message", {}, 1),
    Group("overImageGroup", "Optional foreground image (OverImage)", {}, 2),
    Edit("memDelay", "Memory delay", "expert", 0).Text("MemDalay").Digits().Max(4).Tip("Deallocation memory delay"),
    Edit("priority", "Task priority", "expert", 0).Text("TaskPriority").Digits().Max(1).Tip("Applet task priority, for page with more applets"),
    Edit("minSync", "MinSYNC", "expert", 0).Text("MinSYNC").Digits().Max(3).Tip("Min. milliseconds/frame for sync."),
    Spin("minSyncSpin", "minSync", "expert", 0),
    Check("fixNetscape", "Fix for Netscape 3.x", "expert", 1).YesNo("FixNetscape").Tip("Better display of colors (slow down the applet in all the other versions) "),
    Button("standardSettings", "Standard settings", "expert", 2),
    Button("compatibility", "Optimize for compatibility", "expert", 2),
    Button("speed", "Optimize for speed", "expert", 2),
    Edit("statusMsg", "Browser statusbar", "message", 0).Stored(Store::Custom).Tip("Message displayed on statusbar when mouse is over the applet"),
    Edit("noJavaMsg", "For no java browsers", "message", 1).Text("NoJavaMsg").Tip("Html fragment or message to display on browser that doesn't support java"),
    Check("overImage", "Enable over image", "overImageGroup", 0).Optional("OverImage", "overImageBox").Tip("Enable/disable optional image"),
    Edit("overImageBox", {}, "overImageGroup", 1).Max(260).Flags(kDisabled).Tip("Optional image over applet").Span(4),
    Button("browse", "Browse...", "overImageGroup", 1).Flags(kDisabled),
    Edit("xOffset", "X offset", "overImageGroup", 2).Text("OverImgX").Digits().Initial("0").Tip("Over image X offset"),
    Edit("yOffset", "Y offset", "overImageGroup", 2).Text("OverImgY").Digits().Initial("0").Tip("Over image Y offset"),
};
// Every timing box and both offsets must hold text. The image path is required only under the
// condition below.
constexpr CheckRow kChecks[] = {
    Required("memDelay"), Required("priority"), Required("minSync"),
    // The box is enabled exactly while "Enable over image" is ticked.
    Required("overImageBox").If(When::Enabled),
    Required("xOffset"), Required("yOffset"),
};
// Ticking "Enable over image" enables both the path box and its Browse button, and unticking
// disables them again.
constexpr EnableRule kEnables[] = {
    {"overImage", EnableWhen::Checked, "overImageBox", true},
    {"overImage", EnableWhen::Checked, "browse"},
};
constexpr SpinRule kSpins[] = {{"minSyncSpin", 4, 0, 999}};
// Each preset button fills the four expert fields at once. For example, "Optimize for
// compatibility" sets memory delay 15, priority 1 and MinSYNC 30, and turns the Netscape fix on.
// "Standard settings" and "Optimize for speed" both use delay 1000 with the fix off, and differ
// only in priority (3 against 6) and MinSYNC (10 against 2).
constexpr PresetValue kPresets[] = {
    {"standardSettings", "memDelay", "1000"}, {"standardSettings", "priority", "3"},
    {"standardSettings", "minSync", "10"},    {"standardSettings", "fixNetscape", "NO"},
    {"compatibility", "memDelay", "15"},      {"compatibility", "priority", "1"},
    {"compatibility", "minSync", "30"},       {"compatibility", "fixNetscape", "YES"},
    {"speed", "memDelay", "1000"},            {"speed", "priority", "6"},
    {"speed", "minSync", "2"},                {"speed", "fixNetscape", "NO"},
};
constexpr PickerRule kPickers[] = {{"browse", "overImageBox", PickerSize::Ignore, {}}};
// clang-format on

constexpr PageTable kTable{.fields = kFields,
                           .checks = kChecks,
                           .enables = kEnables,
                           .spins = kSpins,
                           .presets = kPresets,
                           .pickers = kPickers};

// Fields, checks, enabling, spins, presets and the picker all come from kTable. The class adds
// only the rules that depend on the current applet's catalog entry.
class CompatibilityPage : public TablePage {
  public:
    CompatibilityPage() : TablePage(kTable) {}

  protected:
    void EntrySetup() override {
        const AppletInfo* applet = FindApplet(AppletKey());
        // The Netscape fix can be toggled only for applets whose catalog entry sets netscapeFix. A
        // key missing from the catalog leaves it disabled as well.
        Ctl("fixNetscape").enabled = applet && applet->netscapeFix;
    }

    // Applets whose pictures carry their own status messages have no
    // applet-wide one.
    void LoadCustom(const FieldRow& field, std::string_view section) override {
        Control& box = Model().Get(Id(field.name));
        const AppletInfo* applet = FindApplet(AppletKey());
        // A key missing from the catalog takes the ordinary path and reads StatusMsg.
        if (applet && applet->linksPerPicture) {
            box.enabled = false;
            // The box is cleared as well as disabled, so saving such an applet writes an empty
            // StatusMsg.
            box.text.clear();
        } else {
            // This reads from the section the table page passes in, the same one SaveCustom
            // writes.
            box.text = Context().Settings().ReadSetting(section, "StatusMsg");
        }
    }

    void SaveCustom(const FieldRow& field, std::string_view section) override {
        // The box text is written even while the box is disabled. That is how the empty message of
        // per-picture applets reaches the settings.
        Context().Settings().WriteSetting(section, "StatusMsg", Model().Get(Id(field.name)).text);
    }
};

}  // namespace

// Each call gives a fresh page; every instance shares the same constant table.
std::unique_ptr<PageBehaviour> MakeCompatibilityPage() {
    return std::make_unique<CompatibilityPage>();
}

}  // namespace velk
