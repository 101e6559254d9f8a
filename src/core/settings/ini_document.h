#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace velk {

// Hashing and equality of names without regard to ASCII case, usable with
// string_view lookups so a read allocates nothing.
struct CaseInsensitiveHash {
    using is_transparent = void;
    size_t operator()(std::string_view text) const noexcept;
};
struct CaseInsensitiveEqual {
    using is_transparent = void;
    bool operator()(std::string_view a, std::string_view b) const noexcept;
};

// An INI file held as its lines, so that a change rewrites one line and keeps
// every other byte. Lookup follows the classic profile rules: section and key
// names match without regard to case, the first section and the first key of
// that name win, lines starting with ';' and lines without '=' are no keys.
class IniDocument {
  public:
    static IniDocument Parse(std::string_view bytes);

    // The raw value: text after the first '=', blanks trimmed, one pair of
    // surrounding double or single quotes removed. nullopt when missing.
    std::optional<std::string> Find(std::string_view section, std::string_view key) const;

    // Replaces the key's line in place, or adds the key at the end of its
    // section, or adds the section at the end of the file.
    void Set(std::string_view section, std::string_view key, std::string_view value);

    bool HasSection(std::string_view section) const;
    std::vector<std::string> SectionNames() const;
    std::string Serialize() const;

  private:
    struct Line {
        std::string text;
        std::string eol;  // "\n", "\r\n" or "" for a last line without a break
    };
    struct SectionIndex {
        size_t header = 0;
        size_t end = 0;  // one past the section's last line
        std::unordered_map<std::string, size_t, CaseInsensitiveHash, CaseInsensitiveEqual>
            keys;  // name -> first line
    };

    void Reindex();
    std::string DefaultEol() const;
    const SectionIndex* FindSection(std::string_view section) const;

    std::vector<Line> lines_;
    // name -> first section of that name
    std::unordered_map<std::string, SectionIndex, CaseInsensitiveHash, CaseInsensitiveEqual>
        sections_;
    std::vector<std::string> sectionOrder_;
};

}  // namespace velk
