#include "core/catalog/page_kind.h"

#include "core/catalog/applet_catalog.h"

namespace velk {

std::string_view PageKindName(PageKind kind) {
    switch (kind) {
        case PageKind::AppletSelection:
            return "applet selection page";
        case PageKind::Velk3dScript:
            return "VELK3D script page";
        case PageKind::ScrollText:
            return "scroll-text page";
        case PageKind::Compatibility:
            return "compatibility page";
        case PageKind::Link:
            return "link page";
        case PageKind::Publish:
            return "publish page";
        case PageKind::Blank:
            return "blank page";
        default:
            break;
    }
    for (const AppletInfo& applet : AllApplets()) {
        if (applet.ownPage == kind)
            return applet.pageName;
    }
    return "page";
}

}  // namespace velk
