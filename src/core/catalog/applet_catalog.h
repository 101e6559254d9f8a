#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalog/page_kind.h"

namespace velk {

// Everything the program knows about an applet apart from its parameters.
struct AppletInfo {
    std::string_view key;        // upper case; also its settings section
    PageKind ownPage;            // for VELK3D the first of its two pages
    std::string_view pageName;   // "FIRE page"
    std::string_view folder;     // inside the applets folder
    std::string_view mainClass;  // named in the applet tag
    std::string_view demoPage;
    std::string_view scrollText;   // empty: no scroll text, no scroll-text page
    std::string_view infoText;     // empty: the key followed by ".TXT"
    std::string_view description;  // shown under the applet list
};

// The thirty applets in the order they are added to the applet list.
std::span<const AppletInfo> AllApplets();

// Exact, case-sensitive lookup; nullptr for a key outside the catalog.
const AppletInfo* FindApplet(std::string_view key);

// The keys in ascending text order, as the sorted applet list shows them.
std::vector<std::string> SortedAppletKeys();

// The lookups. Every path is built from the installation directory (Dir);
// parts are joined with '/'.
std::string HelpFolder(std::string_view installDir);
std::string AppletFolder(std::string_view installDir, std::string_view key);
std::string DemoPageName(std::string_view key);
std::string ScrollTextFileName(std::string_view key);
std::string InfoTextPath(std::string_view installDir, std::string_view key);
std::string AppletDescription(std::string_view key);
std::string MainClassName(std::string_view key);  // empty for an unknown key

// Applets without a scroll text: no switch, no scroll-text page.
bool HasScrollText(std::string_view key);

}  // namespace velk
