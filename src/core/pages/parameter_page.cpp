/*
 * ParameterPage pairs a page model with a PageBehaviour, chosen by kind unless the caller supplies
 * one. The behaviour builds the controls once in the constructor, and each later load, check, save
 * or event is passed on to it with the shared context. TryValues runs the check and save against a
 * TrialContext over the given store, so a refusal is recorded in the trial rather than shown.
 */
#include "core/pages/parameter_page.h"

#include "core/settings/settings_store.h"

namespace velk {

ParameterPage::ParameterPage(PageKind kind, PageContext& context)
    : ParameterPage(kind, context, MakePageBehaviour(kind)) {}

ParameterPage::ParameterPage(PageKind kind, PageContext& context,
                             std::unique_ptr<PageBehaviour> behaviour)
    : kind_(kind), context_(context), behaviour_(std::move(behaviour)) {
    behaviour_->Build(model_, context_);
}

void ParameterPage::LoadValues(bool fromDefaults) {
    loading_ = true;
    behaviour_->Load(model_, context_, fromDefaults);
    loading_ = false;
}

bool ParameterPage::ValidateValues() {
    return behaviour_->Validate(model_, context_);
}

void ParameterPage::SaveValues() {
    // One page save is one replace of the settings file.
    SettingsStore::Batch batch(context_.Settings());
    behaviour_->Save(model_, context_);
}

PageTrial ParameterPage::TryValues(SettingsStore& settings) {
    TrialContext trial(context_, settings);
    if (behaviour_->Validate(model_, trial)) {
        behaviour_->Save(model_, trial);
    } else {
        trial.Trial()->accepted = false;
    }
    return trial.Result();
}

void ParameterPage::HandleEvent(const ControlEvent& event) {
    // Events for unknown, disabled or hidden controls are dropped before the behaviour sees them.
    if (!model_.Has(event.id))
        return;
    Control& control = model_.Get(event.id);
    if (!control.enabled || !control.visible)
        return;
    behaviour_->HandleEvent(model_, context_, event);
}

}  // namespace velk
