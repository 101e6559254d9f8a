#include "core/app/navigation.h"

#include <array>

#include "core/catalog/applet_catalog.h"

namespace velk {

namespace {

constexpr std::array<std::string_view, 6> kWithoutScrollText{"BLUR",   "CFADE",    "LENS",
                                                             "MANDEL", "BOOKFLIP", "MOSAIC"};

PageKind OwnPageOf(std::string_view key) {
    const AppletInfo* applet = FindApplet(key);
    return applet ? applet->ownPage : PageKind::Blank;
}

PageKind LastOwnPageOf(std::string_view key) {
    return key == "VELK3D" ? PageKind::Velk3dScript : OwnPageOf(key);
}

}  // namespace

bool IsAppletWithoutScrollText(std::string_view key) {
    for (std::string_view k : kWithoutScrollText) {
        if (k == key)
            return true;
    }
    return false;
}

bool IsOwnPage(PageKind kind) {
    if (kind == PageKind::Velk3dScript)
        return true;
    for (const AppletInfo& applet : AllApplets()) {
        if (applet.ownPage == kind)
            return true;
    }
    return false;
}

PageKind NextPageKind(PageKind current, std::string_view key, bool scrollTextOn) {
    switch (current) {
        case PageKind::AppletSelection:
            return OwnPageOf(key);
        case PageKind::Velk3d:
            return PageKind::Velk3dScript;
        case PageKind::ScrollText:
            return PageKind::Compatibility;
        case PageKind::Compatibility:
            return PageKind::Link;
        case PageKind::Link:
            return PageKind::Publish;
        case PageKind::Publish:
            return PageKind::Publish;
        case PageKind::Blank:
            return PageKind::Blank;
        default:
            break;
    }
    // The other own pages and the VELK3D script page.
    if (IsAppletWithoutScrollText(key))
        return PageKind::Compatibility;
    return scrollTextOn ? PageKind::ScrollText : PageKind::Compatibility;
}

PageKind PreviousPageKind(PageKind current, std::string_view key, bool scrollTextOn) {
    switch (current) {
        case PageKind::AppletSelection:
            return PageKind::AppletSelection;
        case PageKind::Blank:
            return PageKind::Blank;
        case PageKind::Publish:
            return PageKind::Link;
        case PageKind::Link:
            if (key == "VELK3D")
                return scrollTextOn ? PageKind::ScrollText : PageKind::Velk3dScript;
            return PageKind::Compatibility;
        case PageKind::Compatibility:
            if (scrollTextOn && !IsAppletWithoutScrollText(key))
                return PageKind::ScrollText;
            return LastOwnPageOf(key);
        case PageKind::ScrollText:
            return LastOwnPageOf(key);
        case PageKind::Velk3dScript:
            return PageKind::Velk3d;
        default:
            return PageKind::AppletSelection;  // any own page
    }
}

}  // namespace velk
