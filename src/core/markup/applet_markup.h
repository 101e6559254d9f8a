#pragma once

#include <string>
#include <string_view>

#include "core/settings/settings_store.h"

namespace velk {

// The applet element of an applet, built from the settings file alone (never
// from a page's controls): the start tag, one parameter line per setting, the
// no-Java line and </applet>. Every line ends in CR LF. The text grows as
// needed, so an image list of any length gives complete markup. A key outside
// the catalog gives the empty text.
std::string BuildAppletMarkup(const SettingsStore& settings, std::string_view key);

}  // namespace velk
