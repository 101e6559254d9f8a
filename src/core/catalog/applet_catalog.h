#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/catalog/copy_list.h"
#include "core/catalog/markup_rows.h"
#include "core/catalog/page_kind.h"
#include "core/catalog/page_table.h"

namespace velk {

// One page on which an applet's own parameters are set.
struct OwnPage {
    PageKind kind;
    std::string_view name;  // "FIRE page"
    const PageTable* table;
};

// Everything the program knows about an applet: its files, its own pages,
// its markup and what publishing copies. Each applet's row, with its page
// tables, parameter rows and word lists, is in catalog/applets/<key>.cpp.
struct AppletInfo {
    std::string_view key{};        // upper case; also its settings section
    std::string_view folder{};     // inside the applets folder
    std::string_view mainClass{};  // named in the applet tag
    std::string_view demoPage{};
    std::string_view scrollText{};     // empty: no scroll text, no scroll-text page
    std::string_view infoText{};       // empty: the key followed by ".TXT"
    std::string_view description{};    // shown under the applet list
    std::span<const OwnPage> pages{};  // in the order the wizard shows them
    MarkupRows markup{};
    std::span<const CopyItem> files{};
    // Runs on the pixel base class fxvelk.class, which is published with it.
    bool pixelBase = true;
    // A link and a status message per picture instead of one for the applet:
    // the link page's switch is greyed out, the compatibility page has no
    // status message, the markup has them in the image entries.
    bool linksPerPicture = false;
    // The link page neither loads its link switch nor acts on it.
    bool linkSwitchUnused = false;
    // The compatibility page offers "Fix for Netscape 3.x".
    bool netscapeFix = false;
    // "< &Previous" on the link page passes over the compatibility page.
    bool backPastCompatibility = false;
};

// TMAPCUBE and CUBEMENU: a picture on each of the cube's faces.
inline constexpr int kCubeFaces = 6;

// The rows of the catalog, walked as rows.
class AppletList {
  public:
    class Iterator {
      public:
        using value_type = AppletInfo;
        using difference_type = std::ptrdiff_t;

        Iterator() = default;
        explicit Iterator(const AppletInfo* const* at) : at_(at) {}
        const AppletInfo& operator*() const { return **at_; }
        const AppletInfo* operator->() const { return *at_; }
        Iterator& operator++() {
            ++at_;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++at_;
            return before;
        }
        bool operator==(const Iterator&) const = default;

      private:
        const AppletInfo* const* at_ = nullptr;
    };

    explicit AppletList(std::span<const AppletInfo* const> rows) : rows_(rows) {}
    Iterator begin() const { return Iterator(rows_.data()); }
    Iterator end() const { return Iterator(rows_.data() + rows_.size()); }
    size_t size() const { return rows_.size(); }
    const AppletInfo& front() const { return *rows_.front(); }
    const AppletInfo& operator[](size_t i) const { return *rows_[i]; }

  private:
    std::span<const AppletInfo* const> rows_;
};

// The thirty applets in the order they are added to the applet list.
AppletList AllApplets();

// Exact, case-sensitive lookup; nullptr for a key outside the catalog.
const AppletInfo* FindApplet(std::string_view key);

// The own page of that kind, and the applet it belongs to; nullptr for the
// shared pages.
const OwnPage* FindOwnPage(PageKind kind, const AppletInfo** applet = nullptr);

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
