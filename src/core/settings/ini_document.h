#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velk {

// Longest section or key name a settings file holds, as for values.
inline constexpr size_t kMaxSettingNameLength = 99;

// Why key in section cannot be stored so that it reads back (empty when it
// can). Names are taken without their surrounding blanks: a key must not be
// empty, start with '[' or ';', or hold '=', a section must not hold ']', and
// neither may hold a line break or be longer than 99 characters.
std::string SettingNameError(std::string_view section, std::string_view key);

// An INI file held as its bytes and a table of its lines, so that a change
// rewrites one line and keeps every other byte. Lookup follows the classic
// profile rules: section and key names match without regard to case, the
// first section and the first key of that name win, lines starting with ';'
// and lines without '=' are no keys.
//
// Parsing is one pass over the bytes with no allocation per line: lines are
// offsets into one buffer, and names are found through open-addressing
// tables of line numbers.
class IniDocument {
  public:
    static IniDocument Parse(std::string_view bytes);

    // The raw value: text after the first '=', blanks trimmed, one pair of
    // surrounding double or single quotes removed. nullopt when missing.
    std::optional<std::string> Find(std::string_view section, std::string_view key) const;

    // Replaces the key's line in place, or adds the key after the last key of
    // its section, or adds the section at the end of the file. Names are
    // taken without their surrounding blanks; line breaks in the value are
    // written as blanks. False, with nothing changed,
    // when SettingNameError refuses the names.
    bool Set(std::string_view section, std::string_view key, std::string_view value);

    bool HasSection(std::string_view section) const;
    std::vector<std::string> SectionNames() const;
    std::string Serialize() const;

  private:
    enum class LineKind : std::uint8_t { Other, Header, Key };
    struct Line {
        size_t begin = 0;      // offset of the line's text in text_
        size_t size = 0;       // without the line break
        size_t nameBegin = 0;  // the section or key name, blanks trimmed
        size_t nameSize = 0;
        std::uint8_t eol = 0;  // 0: none (last line), 1: "\n", 2: "\r\n"
        LineKind kind = LineKind::Other;
    };

    // Numbers (from 1) found by name without regard to case; the first entry
    // of a name wins. The caller says how to get the name of a number.
    class NameTable {
      public:
        template <class Namer>
        std::uint32_t Find(std::string_view name, std::uint32_t hash, const Namer& nameOf) const;
        // Adds id unless its name is there already. False when it was.
        template <class Namer>
        bool Insert(std::uint32_t id, std::uint32_t hash, const Namer& nameOf);
        // Adds one to every id from first on (a line was inserted before them).
        void ShiftFrom(std::uint32_t first);

      private:
        struct Slot {
            std::uint32_t hash = 0;
            std::uint32_t id = 0;  // 0: empty
        };
        void Grow();
        std::vector<Slot> slots_;
        size_t count_ = 0;
    };

    struct Section {
        size_t header = 0;   // line of the header
        size_t end = 0;      // one past the section's last line
        size_t lastKey = 0;  // line of the last key, the header when none
        NameTable keys;      // line + 1 of each first key
    };

    std::string_view NameOf(size_t line) const {
        return {text_.data() + lines_[line].nameBegin, lines_[line].nameSize};
    }
    const Section* FindSection(std::string_view name) const;
    void Classify(Line& line) const;
    static constexpr size_t kNoSection = static_cast<size_t>(-1);
    // Adds the line to the section being read (current, which a header
    // changes).
    void IndexLine(size_t index, size_t& current);
    void ReplaceLineText(size_t index, std::string_view text);
    std::string_view Eol(std::uint8_t kind) const;
    std::uint8_t DefaultEol() const;

    std::string text_;  // the parsed bytes, then the text of changed lines
    std::vector<Line> lines_;
    std::vector<Section> sections_;  // first section of each name, in file order
    NameTable sectionNames_;         // section index + 1
};

}  // namespace velk
