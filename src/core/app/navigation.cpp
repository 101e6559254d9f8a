/*
 * Works out the order in which the wizard walks an applet's pages: the selection page, then the
 * applet's own pages in catalog order, then an optional scroll-text page, then the compatibility,
 * link and publish pages. The helpers in the anonymous namespace look the applet up in the catalog
 * and give Blank when a key has no pages. NextPageKind and PreviousPageKind handle the fixed pages
 * with a switch. They handle own pages by stepping through the applet's page span. The scroll-text
 * flag and the applet's backPastCompatibility choose between the branches.
 */
#include "core/app/navigation.h"

#include <cstddef>
#include <optional>
#include <span>

#include "core/catalog/applet_catalog.h"

namespace velk {

namespace {

// An unknown key gives an empty span, so FirstOwnPageOf and LastOwnPageOf return Blank instead of
// reading through a null applet.
std::span<const OwnPage> OwnPagesOf(std::string_view key) {
    const AppletInfo* applet = FindApplet(key);
    return applet ? applet->pages : std::span<const OwnPage>();
}

PageKind FirstOwnPageOf(std::string_view key) {
    const auto pages = OwnPagesOf(key);
    return pages.empty() ? PageKind::Blank : pages.front().kind;
}

PageKind LastOwnPageOf(std::string_view key) {
    const auto pages = OwnPagesOf(key);
    return pages.empty() ? PageKind::Blank : pages.back().kind;
}

// The own page beside `current` in its applet's order (+1 after it, -1
// before it); nullopt at either end.
std::optional<PageKind> OwnPageBeside(PageKind current, int step) {
    const AppletInfo* applet = nullptr;
    const OwnPage* page = FindOwnPage(current, &applet);
    if (!page)
        return std::nullopt;
    const auto pages = applet->pages;
    // The index is the distance of page from the span's start, so page is taken to point into
    // applet->pages; e.g. page at index 2 with step -1 gives 1, while the first page with step -1
    // gives -1 and returns nullopt.
    const std::ptrdiff_t at = page - pages.data() + step;
    if (at < 0 || at >= static_cast<std::ptrdiff_t>(pages.size()))
        return std::nullopt;
    return pages[static_cast<size_t>(at)].kind;
}

bool BackPastCompatibility(std::string_view key) {
    const AppletInfo* applet = FindApplet(key);
    return applet && applet->backPastCompatibility;
}

}  // namespace

// False for a key the catalog does not know, so only known applets lacking a scroll text skip that
// page.
bool IsAppletWithoutScrollText(std::string_view key) {
    return FindApplet(key) && !HasScrollText(key);
}

bool IsOwnPage(PageKind kind) {
    return FindOwnPage(kind) != nullptr;
}

PageKind NextPageKind(PageKind current, std::string_view key, bool scrollTextOn) {
    switch (current) {
        case PageKind::AppletSelection:
            return FirstOwnPageOf(key);
        case PageKind::ScrollText:
            return PageKind::Compatibility;
        case PageKind::Compatibility:
            return PageKind::Link;
        case PageKind::Link:
            return PageKind::Publish;
        // Next on the publish page yields the publish page again, so the wizard rebuilds the same
        // step.
        case PageKind::Publish:
            return PageKind::Publish;
        case PageKind::Blank:
            return PageKind::Blank;
        default:
            break;
    }
    // An own page: the applet's next own page, else what follows them all.
    if (const auto next = OwnPageBeside(current, +1))
        return *next;
    // After the last own page, an applet without a scroll text goes straight to compatibility,
    // whatever the flag says.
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
            // Applets marked backPastCompatibility skip the compatibility page going back: they
            // land on the scroll-text page when the flag is on, else on the last own page.
            if (BackPastCompatibility(key))
                return scrollTextOn ? PageKind::ScrollText : LastOwnPageOf(key);
            return PageKind::Compatibility;
        case PageKind::Compatibility:
            // This mirrors NextPageKind: the scroll-text page counts only when the flag is on and
            // the applet has one.
            if (scrollTextOn && !IsAppletWithoutScrollText(key))
                return PageKind::ScrollText;
            return LastOwnPageOf(key);
        case PageKind::ScrollText:
            return LastOwnPageOf(key);
        default:
            break;
    }
    // An own page: the applet's own page before it, else the selection.
    return OwnPageBeside(current, -1).value_or(PageKind::AppletSelection);
}

}  // namespace velk
