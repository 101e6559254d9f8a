#pragma once

#include <memory>
#include <string>

#include "core/catalog/page_kind.h"
#include "core/controls/control_model.h"
#include "core/pages/page_context.h"

namespace velk {

// What one page kind does with its controls. ParameterPage picks the
// behaviour by page kind; every behaviour works on the page's control model.
class PageBehaviour {
  public:
    virtual ~PageBehaviour() = default;

    // Creates the controls and runs the page entry set-up (lists, input
    // limits, applet-specific enabling).
    virtual void Build(PageModel& model, PageContext& context) = 0;
    // Fills the controls from section (the applet key, or key + "_DEF").
    virtual void Load(PageModel& model, PageContext& context, bool fromDefaults) = 0;
    // True when the page may be left; else the message has been shown and the
    // focus requested on the offending control.
    virtual bool Validate(PageModel& model, PageContext& context) = 0;
    virtual void Save(PageModel& model, PageContext& context) = 0;
    // A user action on a control.
    virtual void HandleEvent(PageModel& model, PageContext& context, const ControlEvent& event) = 0;
    // The control that the page's table calls name ("fireWidth"); kNoControl
    // when there is none. For tests and tools that address controls by name.
    virtual ControlId ControlNamed(std::string_view /*name*/) const { return kNoControl; }
};

// The behaviour of a page kind. Kinds whose pages are not built yet get the
// blank page.
std::unique_ptr<PageBehaviour> MakePageBehaviour(PageKind kind);

// Behaviours available to the registry.
std::unique_ptr<PageBehaviour> MakeBlankPage();
std::unique_ptr<PageBehaviour> MakeAppletSelectionPage();

}  // namespace velk
