#include "core/markup/preview_page.h"

#include <functional>

#include "core/catalog/applet_catalog.h"
#include "core/markup/applet_markup.h"
#include "core/markup/data_script.h"

namespace velk {

namespace {

// The page up to the markup and after it; the markup ends with its own line
// break, so </p> starts a line.
constexpr std::string_view kPageHead =
    "<html>\r\n"
    "\r\n"
    "<head>\r\n"
    "<meta http-equiv=\"Content-Type\"\r\n"
    "content=\"text/html; charset=iso-8859-1\">\r\n"
    "<meta name=\"GENERATOR\" content=\"\">\r\n"
    "<title>Velk Java preview</title>\r\n"
    "</head>\r\n"
    "\r\n"
    "<body bgcolor=\"#102070\" text=\"#FFFF22\" link=\"#5FFF5F\"\r\n"
    "vlink=\"#553AEB\" alink=\"#FF8000\">\r\n"
    "\r\n"
    "<p align=\"center\"><font size=\"6\"><b>Velk Java Preview</b></font>\r\n"
    "\r\n"
    "<p align=\"center\">\r\n";

constexpr std::string_view kPageTail =
    "</p>\r\n"
    "\r\n"
    "<p align=\"center\"><br>\r\n"
    "</p>\r\n"
    "\r\n"
    "</body>\r\n"
    "</html>\r\n";

}  // namespace

std::string ComposePreviewPage(std::string_view markup) {
    std::string page;
    page.reserve(kPageHead.size() + markup.size() + kPageTail.size());
    page += kPageHead;
    page += markup;
    page += kPageTail;
    return page;
}

std::string PreviewPagePath(std::string_view installDir, std::string_view key) {
    return AppletFolder(installDir, key) + "/preview.html";
}

namespace {

bool WritePage(Desktop& desktop, std::string_view installDir, std::string_view key,
               const std::function<std::string()>& buildMarkup) {
    // A key outside the catalog has no folder of its own to write into.
    if (FindApplet(key) == nullptr) {
        desktop.ShowMessage("Error writing preview html file", MessageIcon::Exclamation,
                            MessageButtons::Ok);
        return false;
    }
    const std::string markup = buildMarkup();
    if (!WriteFileAtomically(PreviewPagePath(installDir, key), ComposePreviewPage(markup))) {
        desktop.ShowMessage("Error writing preview html file", MessageIcon::Exclamation,
                            MessageButtons::Ok);
        return false;
    }
    // A page that runs the effects in the browser reads the applet's files
    // through their data scripts when opened from disk. One that cannot be
    // written leaves the effect with its stand-in picture, not worth a box.
    if (markup.find(kScriptRuntimeName) != std::string::npos)
        RefreshDataScripts(AppletFolder(installDir, key));
    return true;
}

}  // namespace

bool WritePreviewPage(const SettingsStore& settings, Desktop& desktop, std::string_view installDir,
                      std::string_view key) {
    return WritePage(desktop, installDir, key, [&] { return BuildAppletMarkup(settings, key); });
}

}  // namespace velk
