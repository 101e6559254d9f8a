#pragma once

#include <string_view>

#include "core/catalog/page_kind.h"

namespace velk {

// Applets without a scroll text: their sequences never show the scroll-text page.
bool IsAppletWithoutScrollText(std::string_view key);

// The page after `current` for applet `key` ("&Next >"). From the publish
// page this is the publish page again.
PageKind NextPageKind(PageKind current, std::string_view key, bool scrollTextOn);

// The page before `current` ("< &Previous"). The applet selection page and
// the blank page have none: they are returned unchanged.
PageKind PreviousPageKind(PageKind current, std::string_view key, bool scrollTextOn);

// True for the thirty own pages and the VELK3D script page.
bool IsOwnPage(PageKind kind);

}  // namespace velk
