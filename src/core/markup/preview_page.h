#pragma once

#include <string>
#include <string_view>

#include "core/desktop/desktop.h"
#include "core/settings/settings_store.h"

namespace velk {

// The page around the applet markup that the browser preview shows and
// publishing copies as the user's page.
std::string ComposePreviewPage(std::string_view markup);

// Where an applet's preview page lives: its applet folder + "/preview.html".
std::string PreviewPagePath(std::string_view installDir, std::string_view key);

// Builds key's markup from the settings and writes preview.html into the
// applet folder, replacing the old page. On failure tells the user "Error
// writing preview html file" and returns false; the old page is then kept.
bool WritePreviewPage(const SettingsStore& settings, Desktop& desktop, std::string_view installDir,
                      std::string_view key);

}  // namespace velk
