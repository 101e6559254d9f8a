#include "core/markup/preview_page.h"

namespace velk {

std::string ComposePreviewPage(std::string_view markup) {
    return std::string(markup);
}
std::string PreviewPagePath(std::string_view, std::string_view) {
    return {};
}
bool WritePreviewPage(const SettingsStore&, Desktop&, std::string_view, std::string_view) {
    return false;
}

}  // namespace velk
