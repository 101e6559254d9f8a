#include "core/pages/page_behaviour.h"

namespace velk {

std::unique_ptr<PageBehaviour> MakePageBehaviour(PageKind kind) {
    switch (kind) {
        case PageKind::AppletSelection: return MakeAppletSelectionPage();
        default: return MakeBlankPage();
    }
}

}  // namespace velk
