#pragma once

#include <span>
#include <string>
#include <string_view>

#include "core/settings/settings_store.h"

// The data behind the applet markup: one table of parameter rows per applet
// and the frame lines each applet gets. Used by the generator only.
namespace velk::markup {

using WordList = std::span<const std::string_view>;

enum class Conversion : unsigned char {
    Verbatim,      // the value as read, also when empty
    EmptyToNo,     // an empty value is written as NO
    WordIndex,     // the stored word becomes its position in the row's list
    NonEmptyOnly,  // no line at all for an empty value
    NationNumber,  // the flag's nation, counted from 1
    Entries,       // marks where the applet's image entries stand
};

// Quoted: <param name=N value="V">   Bare: <param name=N value=V>
enum class Form : unsigned char { Quoted, Bare };

struct ParamRow {
    std::string_view name;
    std::string_view key;
    Conversion conversion = Conversion::Verbatim;
    Form form = Form::Quoted;
    WordList words = {};
    bool sheetOnly = false;  // written only while MainType holds "sheet"
};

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

// The numbered image entries of the image-list applets.
struct ImageEntries {
    int maxCount = 0;    // 0: up to the first empty image, however many
    bool links = false;  // link and status message per image
    bool flips = false;  // BOOKFLIP's flip direction per image
};

enum class Credit : unsigned char { A, B };

// Which of the shared frame lines an applet gets besides those all get.
struct FrameLines {
    bool scrollText;       // textscroll and, while it is not NO, the 22 text lines
    bool linkAndStatus;    // reglink and statusmsg
    bool memDelayAndSync;  // memdelay and MinSYNC
    bool priorityL;        // the fixed priorityL line
    bool fixNetscape;
};

struct AppletMarkup {
    std::string_view key;
    bool quotedClass;                                  // code="x.class" rather than code=x.class
    AppletSize (*computedSize)(const SectionReader&);  // nullptr: Width and Height
    Credit credit;
    std::span<const ParamRow> rows;
    ImageEntries entries;
    FrameLines frame;
};

// nullptr for a key outside the catalog.
const AppletMarkup* FindAppletMarkup(std::string_view key);

// The lines every applet shares: the over-image lines and the scroll-text
// lines that follow textscroll.
std::span<const ParamRow> OverImageRows();
std::span<const ParamRow> ScrollTextRows();
std::string_view CreditText(Credit credit);

// The stored word's zero-based position in words, in decimal; the value
// unchanged when no word equals it.
std::string WordToIndex(std::string_view value, WordList words);
// The position of value in the flag nation list counted from 1, in decimal;
// the value unchanged when no nation equals it.
std::string NationNumber(std::string_view value);
WordList FlipWords();

// The three applets whose start tag carries a size computed from their own
// settings rather than Width and Height.
AppletSize FireSize(std::string_view xRes, std::string_view fireWidth, std::string_view yRes,
                    std::string_view fireHeight);
AppletSize FlagSize(std::string_view wind, std::string_view flagRes);

}  // namespace velk::markup
