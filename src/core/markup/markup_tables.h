#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/catalog/markup_rows.h"
#include "core/settings/settings_store.h"

// What the markup generator adds to the applets' own rows (catalog): the
// lines every applet shares, the credit texts, the word conversions and the
// computed tag sizes. Used by the generator only.
namespace velk::markup {

// Values of one applet section, read from the settings file on demand.
class SectionReader {
  public:
    SectionReader(const SettingsStore& settings, std::string_view section)
        : settings_(settings), section_(section) {}
    std::string operator()(std::string_view key) const {
        return settings_.ReadSetting(section_, key);
    }

  private:
    const SettingsStore& settings_;
    std::string_view section_;
};

struct AppletSize {
    long width = 0;
    long height = 0;
};

// The lines every applet shares: the over-image lines and the scroll-text
// lines that follow textscroll.
std::span<const ParamRow> OverImageRows();
std::span<const ParamRow> ScrollTextRows();
std::string_view CreditText(Credit credit);

// The stored word's position in words, in decimal, as the row's conversion
// counts it; the value unchanged when no word equals it (the first equal
// word wins).
std::string ConvertWord(std::string_view value, Conversion conversion, WordList words);

// The three applets whose start tag carries a size computed from their own
// settings rather than Width and Height.
AppletSize FireSize(std::string_view xRes, std::string_view fireWidth, std::string_view yRes,
                    std::string_view fireHeight);
AppletSize FlagSize(std::string_view wind, std::string_view flagRes);

}  // namespace velk::markup
