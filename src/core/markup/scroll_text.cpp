#include "core/markup/scroll_text.h"

namespace velk {

std::string ScrollTextPath(std::string_view, std::string_view) {
    return {};
}
bool ReadScrollText(Desktop&, std::string_view, std::string_view, std::string& text) {
    text.clear();
    return false;
}
bool WriteScrollText(Desktop&, std::string_view, std::string_view, std::string_view) {
    return false;
}

}  // namespace velk
