/*
 * Gives each page kind a readable name: the shared pages have fixed names here, and the applet
 * pages take the name stored with their own page in the catalog.
 */
#include "core/catalog/page_kind.h"

#include "core/catalog/applet_catalog.h"

namespace velk {

std::string_view PageKindName(PageKind kind) {
    switch (kind) {
        case PageKind::AppletSelection:
            return "applet selection page";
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
    // Any kind not listed above is looked up among the applets' own pages; a kind with no own page
    // gets the plain word "page".
    const OwnPage* page = FindOwnPage(kind);
    return page ? page->name : "page";
}

}  // namespace velk
