#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace velk {

// An applet's size in pixels, as its start tag gives it.
struct AppletSize {
    int width = 0;
    int height = 0;
    bool operator==(const AppletSize&) const = default;
};

// The size that the start tag of markup carries. A width or height that is
// missing or no whole number gives what the script runtime draws instead
// (320 by 200); one below 1 counts as 1.
AppletSize AppletSizeOfMarkup(std::string_view markup);

// A file that the page hands to the script runtime itself, in place of the
// copy on disk: the scroll text being typed, before the page writes it.
struct InlineFile {
    std::string name;
    std::string bytes;
};

// The page of the wizard's live preview pane: the applet markup exactly as
// the preview page holds it, on the preview page's colours, centred, and
// scaled down to fit the pane when the applet is larger. Loaded with the
// applet folder as its base, so the effect reads its files as a published
// page does.
std::string ComposeLivePage(std::string_view markup, const std::vector<InlineFile>& files = {});

}  // namespace velk
