#pragma once

#include <memory>

#include "core/catalog/page_kind.h"
#include "core/controls/control_model.h"
#include "core/pages/page_behaviour.h"
#include "core/pages/page_context.h"
#include "core/pages/page_trial.h"

namespace velk {

// One page shown in the wizard: its kind, its controls and the behaviour that
// moves values between the controls and the settings file.
class ParameterPage {
  public:
    ParameterPage(PageKind kind, PageContext& context);
    // A page with a behaviour of the caller's choice (tests, tools).
    ParameterPage(PageKind kind, PageContext& context, std::unique_ptr<PageBehaviour> behaviour);

    PageKind Kind() const { return kind_; }
    PageModel& Model() { return model_; }
    const PageModel& Model() const { return model_; }
    bool IsLoading() const { return loading_; }

    void LoadValues(bool fromDefaults);
    bool ValidateValues();
    void SaveValues();
    void HandleEvent(const ControlEvent& event);
    // Checks the values as they stand and, when the page accepts them, saves
    // them into settings (an overlay), without telling the user, moving the
    // focus, applying a box still being typed into or writing any file.
    PageTrial TryValues(SettingsStore& settings);
    // The control of a table name ("fireWidth"); kNoControl when none.
    ControlId ControlNamed(std::string_view name) const { return behaviour_->ControlNamed(name); }

  private:
    PageKind kind_;
    PageContext& context_;
    std::unique_ptr<PageBehaviour> behaviour_;
    PageModel model_;
    bool loading_ = false;
};

}  // namespace velk
