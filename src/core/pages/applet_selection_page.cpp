/*
 * The first page, where the user picks the applet to configure. Build lays out the controls once
 * and fills the drop-down with every catalog key, sorted. Load restores the last key from the
 * Application section, and Save writes it back and makes it the current applet. Each change of
 * choice refreshes the description box and the applet-info menu text. The two buttons open the
 * chosen applet's demo page or the help index in the browser.
 */
#include <algorithm>

#include "core/catalog/applet_catalog.h"
#include "core/pages/page_behaviour.h"
#include "core/settings/settings_store.h"

namespace velk {

namespace {

class AppletSelectionPage : public PageBehaviour {
  public:
    void Build(PageModel& model, PageContext&) override {
        model.Add(ControlKind::Picture, {}, kNoControl, 0).text = "banner";
        Control& prompt = model.Add(ControlKind::Label,
                                    "Select the type of applet you want to configure and place in "
                                    "your html page",
                                    kNoControl, 0);
        prompt.span = 3;
        model.Add(ControlKind::Picture, {}, kNoControl, 1).text = "logo";
        Control& list = model.Add(ControlKind::DropDown, {}, kNoControl, 1);
        list.tooltip = "List of available applets";
        list.span = 3;
        // The ids are kept so that Load, Save and HandleEvent can find these controls; they stay
        // kNoControl until Build has run.
        list_ = list.id;
        Control& description = model.Add(ControlKind::MultiLineEdit, {}, kNoControl, 2);
        description.readOnly = true;
        description.span = 4;
        description_ = description.id;
        Control& preview = model.Add(ControlKind::Button, "Applet preview...", kNoControl, 3);
        preview.tooltip = "Show the applet preview page";
        appletPreview_ = preview.id;
        Control& all = model.Add(ControlKind::Button, "Preview all...", kNoControl, 3);
        all.tooltip = "Show index of preview pages";
        previewAll_ = all.id;

        // Added in catalog order; the list is a sorted one.
        Control& applets = model.Get(list_);
        for (const AppletInfo& applet : AllApplets())
            applets.items.emplace_back(applet.key);
        // std::sort compares bytes, so "BLUR" comes before "BOOKFLIP", and any upper-case key
        // comes before a lower-case one.
        std::sort(applets.items.begin(), applets.items.end());
    }

    void Load(PageModel& model, PageContext& context, bool) override {
        const std::string last = context.Settings().ReadSetting(kApplicationSection, "LastApplet");
        // If no key is stored, or the stored key selects nothing (for example a key no longer in
        // the catalog), the page falls back to "BUMP".
        if (last.empty() || !model.SelectByPrefix(list_, last))
            model.SelectExact(list_, "BUMP");
        // This runs on every entry, so the description and the menu text match whatever Load
        // selected.
        UpdateAppletChoice(model, context);
    }

    // There is nothing to check: whatever the list holds is accepted.
    bool Validate(PageModel&, PageContext&) override { return true; }

    void Save(PageModel& model, PageContext& context) override {
        const std::string key = model.Get(list_).SelectedText();
        context.Settings().WriteSetting(kApplicationSection, "LastApplet", key);
        // The key is stored before it becomes current, so the next Load selects the same applet.
        context.SetCurrentAppletKey(key);
    }

    void HandleEvent(PageModel& model, PageContext& context, const ControlEvent& event) override {
        if (event.id == list_ && event.type == ControlEvent::Type::SelectionChanged) {
            Control& list = model.Get(list_);
            // An index out of range, such as -1, keeps the previous selection, but the description
            // is still refreshed below.
            if (event.index >= 0 && event.index < static_cast<int>(list.items.size())) {
                list.selected = event.index;
            }
            UpdateAppletChoice(model, context);
        } else if (event.id == appletPreview_ && event.type == ControlEvent::Type::Clicked) {
            const std::string key = model.Get(list_).SelectedText();
            ShowPageInBrowser(context,
                              AppletFolder(context.InstallDir(), key) + "/" + DemoPageName(key));
        } else if (event.id == previewAll_ && event.type == ControlEvent::Type::Clicked) {
            ShowPageInBrowser(context, HelpFolder(context.InstallDir()) + "/index.html");
        }
    }

  private:
    // Shows the selected applet's description and names the applet-info menu
    // entry after it.
    void UpdateAppletChoice(PageModel& model, PageContext& context) {
        model.Get(appletPreview_).enabled = true;
        Control& description = model.Get(description_);
        description.text.clear();
        const std::string key = model.Get(list_).SelectedText();
        description.text = AppletDescription(key);
        // For example, the key "BUMP" gives the menu text "Applet BUMP info".
        context.SetAppletInfoMenuText("Applet " + key + " info");
    }

    ControlId list_ = kNoControl;
    ControlId description_ = kNoControl;
    ControlId appletPreview_ = kNoControl;
    ControlId previewAll_ = kNoControl;
};

}  // namespace

std::unique_ptr<PageBehaviour> MakeAppletSelectionPage() {
    return std::make_unique<AppletSelectionPage>();
}

}  // namespace velk
