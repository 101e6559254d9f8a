#include "core/pages/page_registry.h"

#include "core/pages/image_list_pages.h"
#include "core/pages/image_surface_pages.h"
#include "core/pages/table_page.h"

namespace velk {

std::unique_ptr<PageBehaviour> MakePageBehaviour(PageKind kind) {
    switch (kind) {
        case PageKind::AppletSelection:
            return MakeAppletSelectionPage();
        case PageKind::ScrollText:
            return MakeScrollTextPage();
        case PageKind::Compatibility:
            return MakeCompatibilityPage();
        case PageKind::Link:
            return MakeLinkPage();
        case PageKind::Publish:
            return MakePublishPage();
        default:
            break;
    }
    if (const PageTable* table = PaletteEffectPageTable(kind))
        return MakeTablePage(*table);
    if (auto page = MakeImageEffectPage(kind))
        return page;
    if (auto page = MakeSurfacePage(kind))
        return page;
    if (auto page = MakeImageListPage(kind))
        return page;
    if (auto page = MakeVelk3dPage(kind))
        return page;
    return MakeBlankPage();
}

}  // namespace velk
