/*
 * Keeps writes in memory over another settings store: writes go into an IniDocument, and reads and
 * section checks look there first, then ask the base store. An empty section name means the
 * application section for the local document; the base store gets the section exactly as given.
 */
#include "core/settings/settings_overlay.h"

namespace velk {

namespace {

std::string_view ResolveSection(std::string_view section) {
    return section.empty() ? kApplicationSection : section;
}

}  // namespace

// The overlay's own file is none: the store it derives from never reads or
// writes anything.
SettingsOverlay::SettingsOverlay(const SettingsStore& base)
    : SettingsStore(std::filesystem::path()), base_(base), baseSnapshot_(base) {}

std::string SettingsOverlay::ReadSetting(std::string_view section, std::string_view key) const {
    // A value written here, even an empty one, hides the base's value for that key; names match
    // without regard to case.
    if (auto value = written_.Find(ResolveSection(section), key))
        return *value;
    return base_.ReadSetting(section, key);
}

bool SettingsOverlay::WriteSetting(std::string_view section, std::string_view key,
                                   std::string_view value) {
    written_.Set(CleanSettingText(ResolveSection(section)), CleanSettingText(key),
                 CleanSettingText(value));
    return true;
}

bool SettingsOverlay::SectionExists(std::string_view section) const {
    // A section counts as existing when either layer has it.
    return written_.HasSection(ResolveSection(section)) || base_.SectionExists(section);
}

}  // namespace velk
