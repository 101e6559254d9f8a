#pragma once

#include "core/settings/ini_document.h"
#include "core/settings/settings_store.h"

namespace velk {

// The stored settings with unsaved values laid over them: reads see what
// was written here, else the settings file; writes stay in memory and never
// reach the file. The live preview builds its markup from a page's values
// this way while the user is still typing.
class SettingsOverlay : public SettingsStore {
  public:
    // base must outlive the overlay.
    explicit SettingsOverlay(const SettingsStore& base);

    std::string ReadSetting(std::string_view section, std::string_view key) const override;
    // Keeps the value as the file would (cut to 99 characters, line breaks
    // as blanks); always succeeds.
    bool WriteSetting(std::string_view section, std::string_view key,
                      std::string_view value) override;
    bool SectionExists(std::string_view section) const override;

  private:
    const SettingsStore& base_;
    // One view of the file for as long as the overlay lives.
    SettingsStore::Snapshot baseSnapshot_;
    IniDocument written_;
};

}  // namespace velk
