#pragma once

#include <string>
#include <string_view>

#include "core/desktop/desktop.h"
#include "core/settings/settings_store.h"

namespace velk {

// Loads every parameter page of key's sequence from the applet's section, as
// the wizard's "Next" would meet them (own pages, the scroll-text page while
// the applet's scroll text is on, the compatibility and link pages), and runs
// each page's checks. Stops at the first refusal, whose message has then been
// shown through desktop, and returns false. Nothing is written.
bool ValidateAppletSequence(SettingsStore& settings, Desktop& desktop,
                            const std::string& installDir, std::string_view key);

}  // namespace velk
