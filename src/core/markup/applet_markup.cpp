#include "core/markup/applet_markup.h"

namespace velk {

std::string BuildAppletMarkup(const SettingsStore&, std::string_view) {
    return {};
}

}  // namespace velk
