#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/catalog/page_table.h"
#include "core/pages/page_behaviour.h"

namespace velk {

// The one page engine: builds, loads, saves and checks any page from its
// table, and applies the table's rules to user events. A page kind whose
// rules a table cannot say derives from it and fills in the hooks.
class TablePage : public PageBehaviour {
  public:
    explicit TablePage(const PageTable& table) : table_(table) {}

    void Build(PageModel& model, PageContext& context) final;
    void Load(PageModel& model, PageContext& context, bool fromDefaults) final;
    bool Validate(PageModel& model, PageContext& context) final;
    void Save(PageModel& model, PageContext& context) final;
    void HandleEvent(PageModel& model, PageContext& context, const ControlEvent& event) final;
    ControlId ControlNamed(std::string_view name) const final { return Id(name); }

  protected:
    // Applet-specific set-up after the controls exist, before any load.
    virtual void EntrySetup() {}
    // Before any field is loaded, with the section the values come from.
    virtual void BeforeLoad(std::string_view /*section*/) {}
    // True for a field that this applet does not load (it is still saved).
    virtual bool SkipLoad(const FieldRow&) const { return false; }
    // True for a field that this applet does not save.
    virtual bool SkipSave(const FieldRow&) { return false; }
    virtual void LoadCustom(const FieldRow&, std::string_view /*section*/) {}
    virtual void SaveCustom(const FieldRow&, std::string_view /*section*/) {}
    // After a control's value changed: typed, clicked, chosen, stepped, set
    // by a preset, or loaded (Loading() tells).
    virtual void OnChanged(ControlId) {}
    // After every field has been loaded.
    virtual void OnLoaded() {}
    // The focus left a box: the rules that wait for the user to be done
    // with it. Also run for a box typed into when the user acts on another
    // control, or steps away from the page, before the box was left.
    virtual void OnFocusLost(ControlId) {}
    // A button that no table rule handles.
    virtual void OnClicked(ControlId) {}
    // The page's own checks after the table's, before the common ones.
    virtual bool ExtraChecks() { return true; }
    // A CheckKind::Custom row of the table; refuses (Refuse) or returns true.
    virtual bool CustomCheck(const CheckRow&) { return true; }
    // What the page saves besides its fields.
    virtual void OnSaved() {}

    PageModel& Model() { return *model_; }
    PageContext& Context() { return *context_; }
    const std::string& AppletKey() const;
    bool Loading() const { return loading_; }

    // The control of a table name; kNoControl when the table has none.
    ControlId Id(std::string_view name) const;
    // The first control with that role; kNoControl when none.
    ControlId RoleId(FieldRole role) const;
    Control& Ctl(std::string_view name) { return model_->Get(Id(name)); }
    const FieldRow& RowOf(ControlId id) const { return table_.fields[static_cast<size_t>(id)]; }

    // Focus on id and the refusal message; returns false.
    bool Refuse(ControlId id, std::string_view message);
    // The resolution rescaling of the size boxes with the selected resolution.
    // A page whose height carries more than the picture wraps it.
    virtual void ApplyResolution();
    // The resolution the size boxes were last scaled for; a picker that puts
    // a picture's own size into them sets it to 1 before rescaling.
    void SetKeptResolution(int resolution) { keptResolution_ = resolution; }
    // Runs the table's rules and the page's hook after id changed.
    void Changed(ControlId id);

  private:
    // Runs the leaving rules of a box typed into and not yet left.
    void FinishTyping();
    void LoadField(const FieldRow& field, ControlId id, std::string_view section);
    void SaveField(const FieldRow& field, ControlId id, std::string_view section);
    bool RunCheck(const CheckRow& check);
    void RunEnableRule(const EnableRule& rule);
    void RunProductRule(const ProductRule& rule);
    void ApplySpin(ControlId spin, bool up);
    void PickImage(const PickerRule& rule);
    // Whether a picked picture's size passes the rule; nullopt when the user
    // has already been told why it cannot be checked.
    std::optional<bool> PickedSizeFits(const PickerRule& rule, int width, int height);

    const PageTable& table_;
    PageModel* model_ = nullptr;
    PageContext* context_ = nullptr;
    bool loading_ = false;
    int keptResolution_ = 0;
    // The box typed into since the focus last left it.
    ControlId typing_ = kNoControl;
};

// A page made of its table alone.
std::unique_ptr<PageBehaviour> MakeTablePage(const PageTable& table);

}  // namespace velk
