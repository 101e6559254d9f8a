/*
 * A page behaviour whose every hook does nothing. It builds no controls, reads and writes no
 * settings, ignores every event and never keeps the user from leaving the page.
 */
#include "core/pages/page_behaviour.h"

namespace velk {

namespace {

// Loads nothing, saves nothing, always valid.
class BlankPage : public PageBehaviour {
  public:
    void Build(PageModel&, PageContext&) override {}
    void Load(PageModel&, PageContext&, bool) override {}
    bool Validate(PageModel&, PageContext&) override { return true; }
    void Save(PageModel&, PageContext&) override {}
    void HandleEvent(PageModel&, PageContext&, const ControlEvent&) override {}
};

}  // namespace

std::unique_ptr<PageBehaviour> MakeBlankPage() {
    return std::make_unique<BlankPage>();
}

}  // namespace velk
