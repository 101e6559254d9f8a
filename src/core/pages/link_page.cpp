// The link page: where a click on the applet leads. Its keys live in the
// Application section and are shared by every applet.

#include "core/catalog/applet_catalog.h"
#include "core/pages/page_registry.h"
#include "core/pages/table_page.h"

namespace velk {

namespace {

// clang-format off
constexpr std::string_view kOther = "other...";
// The order the user sees. kOther comes last and is selected whenever a stored frame name is not
// taken by the list.
constexpr std::string_view kModes[] = {"_blank", "_self", "_parent", "_top", kOther};

// What each mode does, shown beside the list.
struct ModeDescription {
    std::string_view mode;
    std::string_view description;
};
// ModeRule looks these up by exact text. A mode with no entry leaves the previous description in
// place.
constexpr ModeDescription kModeDescriptions[] = {
    {"other...", "Specify name:"},
    {"_blank",   "Load in a new blank unnamed browser window"},
    {"_self",    "Load into the same window the applet occupies"},
    {"_parent",  "Load into the immediate FRAMESET parent"},
    {"_top",     "Load into the top body of the window"},
};

constexpr FieldRow kFields[] = {
    Check("enableLink", "Enable link", {}, 0).Optional("RegLink", "linkBox").Tip("Enable/disable link"),
    Edit("linkBox", {}, {}, 1).Flags(kDisabled).Tip("URL where link the user when applet is clicked"),
    Check("newFrame", "Open link in new frame", {}, 2).Stored(Store::Custom).Tip("Enable/disable open link in new frame"),
    List("mode", "Mode", kModes, {}, 3).Tip("New frame mode, select \"other...\" for custom frame"),
    Label("description", {}, {}, 3).Span(2),
    Edit("frame", "Frame", {}, 4).Tip("Custom frame name"),
};
// Both boxes need text only while they are enabled. ModeRule enables the frame box only while the
// mode is "other...".
constexpr CheckRow kChecks[] = {
    Required("linkBox").If(When::Enabled),
    Required("frame").If(When::Enabled),
};
// clang-format on

constexpr PageTable kTable{
    .fields = kFields, .checks = kChecks, .section = SectionKind::Application};

class LinkPage : public TablePage {
  public:
    LinkPage() : TablePage(kTable) {}

  protected:
    // Applets whose pictures carry their own links grey the switch out.
    void EntrySetup() override { Ctl("enableLink").enabled = !Applet().linksPerPicture; }

    // For applets whose catalog entry marks the link switch unused, the switch keeps the value it
    // was built with instead of the stored one.
    bool SkipLoad(const FieldRow& field) const override {
        return field.name == "enableLink" && Applet().linkSwitchUnused;
    }

    void LoadCustom(const FieldRow&, std::string_view section) override {
        const SettingsStore& settings = Context().Settings();
        Control& newFrame = Ctl("newFrame");
        Control& frame = Ctl("frame");
        // Only the exact text "NO" turns the new frame off; any other stored value counts as on.
        if (settings.ReadSetting(section, "RegNewFrame") == "NO") {
            newFrame.checked = false;
            frame.text.clear();
            Model().SelectExact(Id("mode"), "_blank");
            return;
        }
        newFrame.checked = true;
        const std::string name = settings.ReadSetting(section, "RegFrameName");
        // A stored name that the list does not take is shown as "other...", with the name itself
        // in the frame box.
        if (!Model().SelectByPrefix(Id("mode"), name)) {
            Model().SelectExact(Id("mode"), kOther);
            frame.text = name;
        }
    }

    void SaveCustom(const FieldRow&, std::string_view section) override {
        SettingsStore& settings = Context().Settings();
        if (!Ctl("newFrame").checked) {
            settings.WriteSetting(section, "RegNewFrame", "NO");
            // With the new frame off, the name is reset to "_blank", which matches the mode
            // LoadCustom selects for "NO".
            settings.WriteSetting(section, "RegFrameName", "_blank");
            return;
        }
        settings.WriteSetting(section, "RegNewFrame", "YES");
        const std::string mode = Ctl("mode").SelectedText();
        // "other..." itself is never stored; the typed frame name takes its place, and the
        // required-field check keeps it from being empty.
        settings.WriteSetting(section, "RegFrameName", mode == kOther ? Ctl("frame").text : mode);
    }

    void OnChanged(ControlId id) override {
        if (Loading())
            return;  // the rules run once everything is loaded
        if (id == Id("enableLink")) {
            LinkRule();
        } else if (id == Id("newFrame")) {
            NewFrameRule();
        } else if (id == Id("mode")) {
            ModeRule();
        }
    }

    // After loading, LinkRule runs once and cascades through NewFrameRule and ModeRule, so the
    // enabled states and the description match the loaded values.
    void OnLoaded() override { LinkRule(); }

  private:
    // Keys outside the catalog get a default-built entry, so the rules still run without a null
    // check.
    const AppletInfo& Applet() const {
        static constexpr AppletInfo kOutsideTheCatalog{};
        const AppletInfo* applet = FindApplet(AppletKey());
        return applet ? *applet : kOutsideTheCatalog;
    }

    void LinkRule() {
        // When the switch is unused, the link controls keep their enabled state and only the
        // new-frame rules apply.
        if (Applet().linkSwitchUnused) {
            NewFrameRule();
            return;
        }
        const bool on = Ctl("enableLink").checked;
        for (std::string_view name : {"linkBox", "newFrame", "mode", "frame"}) {
            Ctl(name).enabled = on;
        }
        // Turning the link off also clears the new-frame tick. NewFrameRule then resets the mode
        // to "_blank" and empties the frame box.
        if (!on)
            Ctl("newFrame").checked = false;
        NewFrameRule();
    }

    void NewFrameRule() {
        const bool on = Ctl("newFrame").checked;
        Ctl("mode").enabled = on;
        Ctl("frame").enabled = on;
        // A mode other than "_blank" only means something in a new frame.
        if (!on)
            Model().SelectExact(Id("mode"), "_blank");
        // ModeRule runs last and has the final say on the frame box. Even with the new frame on,
        // the box stays disabled unless the mode is "other...".
        ModeRule();
    }

    void ModeRule() {
        const std::string mode = Ctl("mode").SelectedText();
        for (const ModeDescription& entry : kModeDescriptions) {
            if (entry.mode == mode)
                Ctl("description").caption = std::string(entry.description);
        }
        Control& frame = Ctl("frame");
        if (mode == kOther) {
            frame.enabled = true;
        } else {
            frame.enabled = false;
            // Leaving "other..." drops the typed name, so a frame name is never saved with a
            // listed mode.
            frame.text.clear();
        }
    }
};

}  // namespace

// The page needs no table argument because it always uses its own kTable.
std::unique_ptr<PageBehaviour> MakeLinkPage() {
    return std::make_unique<LinkPage>();
}

}  // namespace velk
