#include "core/markup/live_page.h"

#include <algorithm>

#include "core/markup/data_script.h"
#include "core/text/numbers.h"

namespace velk {

namespace {

// What the script runtime takes for a size it cannot read.
constexpr AppletSize kRuntimeFallbackSize{320, 200};

// The value of attribute name in a start tag our generator wrote (lower
// case, blank before each attribute), quotes removed; empty when missing.
std::string_view TagAttribute(std::string_view tag, std::string_view name) {
    const std::string pattern = " " + std::string(name) + "=";
    const size_t found = tag.find(pattern);
    if (found == std::string_view::npos)
        return {};
    std::string_view value = tag.substr(found + pattern.size());
    if (!value.empty() && (value.front() == '"' || value.front() == '\'')) {
        const char quote = value.front();
        value.remove_prefix(1);
        return value.substr(0, value.find(quote));
    }
    return value.substr(0, value.find_first_of(" \t\r\n>"));
}

int SizeFrom(std::string_view text, int fallback) {
    const std::optional<long> number = ParseStrictInt(text);
    if (!number)
        return fallback;
    return static_cast<int>(std::clamp<long>(*number, 1, 1'000'000));
}

}  // namespace

AppletSize AppletSizeOfMarkup(std::string_view markup) {
    const size_t start = markup.find("<applet");
    if (start == std::string_view::npos)
        return kRuntimeFallbackSize;
    std::string_view tag = markup.substr(start);
    tag = tag.substr(0, tag.find('>'));
    return {SizeFrom(TagAttribute(tag, "width"), kRuntimeFallbackSize.width),
            SizeFrom(TagAttribute(tag, "height"), kRuntimeFallbackSize.height)};
}

std::string ComposeLivePage(std::string_view markup, const std::vector<InlineFile>& files) {
    const AppletSize size = AppletSizeOfMarkup(markup);
    const std::string w = std::to_string(size.width);
    const std::string h = std::to_string(size.height);
    std::string page;
    page.reserve(markup.size() + 1024);
    page +=
        "<html>\r\n"
        "<head>\r\n"
        "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=iso-8859-1\">\r\n"
        "<title>Velk Java live preview</title>\r\n"
        "<style>\r\n"
        "html, body { margin: 0; height: 100%; overflow: hidden; }\r\n"
        "body { background: #102070; color: #FFFF22; display: flex;"
        " align-items: center; justify-content: center; }\r\n"
        // At its own size when the pane holds it, else as large as the pane
        // allows with its proportions kept.
        "applet { display: block; width: min(" +
        w + "px, 100vw, calc(100vh * " + w + " / " + h +
        ")); }\r\n"
        "</style>\r\n"
        "</head>\r\n"
        "<body>\r\n";
    page += markup;
    // Before the runtime starts its applets (once the page is parsed): they
    // fit their box, and a file given here replaces the one on disk.
    page +=
        "<script>\r\n"
        "for (const a of document.querySelectorAll('applet')) a.classList.add('velkfx-fit');\r\n";
    for (const InlineFile& file : files)
        page += DataScriptText(file.name, file.bytes);
    page +=
        "</script>\r\n"
        "</body>\r\n"
        "</html>\r\n";
    return page;
}

}  // namespace velk
