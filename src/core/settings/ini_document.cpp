/*
 * Holds an INI file as one byte buffer plus a vector of line records, and indexes the first
 * section and the first key of each name in hash tables that store line numbers. Parse scans the
 * bytes once and calls Classify, then IndexLine, for each line, carrying the current section
 * between calls. Find and HasSection go through FindSection and then the section's key table. Set
 * either points a key's line at new text appended to text_, or inserts a line and renumbers every
 * later table entry. Serialize writes each line followed by its own line break, so lines that were
 * not changed keep their bytes.
 */
#include "core/settings/ini_document.h"

#include <cstring>

#include "core/text/ascii.h"

namespace velk {

namespace {

// FNV-1a over the lower-cased bytes: names that match without regard to case
// hash alike.
std::uint32_t NameHash(std::string_view name) {
    // This is the 32-bit FNV offset basis, and the loop multiplies by the FNV prime; unsigned
    // arithmetic wraps modulo 2^32.
    std::uint32_t hash = 2166136261u;
    for (char c : name) {
        hash ^= static_cast<unsigned char>(AsciiLower(c));
        hash *= 16777619u;
    }
    return hash;
}

// Only one matching pair is removed: "'x'" gives x, "\"x'" stays as it is, and a lone quote is
// kept because the size must be at least 2. Inner quotes remain, so "\"\"x\"\"" gives "\"x\"".
std::string_view Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return value;
}

// These are the values of Line::eol. Each value equals the byte count of its line break, which
// Serialize relies on when it adds eol to its size total.
constexpr std::uint8_t kNoEol = 0;
constexpr std::uint8_t kLf = 1;
constexpr std::uint8_t kCrLf = 2;

}  // namespace

// Key rules are checked before section rules, so when both names are bad only the key's message is
// returned. An empty section name passes and is written as "[]".
std::string SettingNameError(std::string_view section, std::string_view key) {
    section = TrimBlanks(section);
    key = TrimBlanks(key);
    const auto quoted = [](std::string_view name) { return "\"" + std::string(name) + "\""; };
    if (key.empty())
        return "Invalid key name: a key needs a name";
    // Lengths are counted after trimming, so "  abc  " counts as 3.
    if (key.size() > kMaxSettingNameLength)
        return "Invalid key name " + quoted(key) + ": longer than 99 characters";
    if (key.front() == '[' || key.front() == ';')
        return "Invalid key name " + quoted(key) + ": it cannot start with '[' or ';'";
    if (key.find_first_of("=\r\n") != std::string_view::npos)
        return "Invalid key name " + quoted(key) + ": it cannot hold '=' or a line break";
    if (section.size() > kMaxSettingNameLength)
        return "Invalid section name " + quoted(section) + ": longer than 99 characters";
    if (section.find_first_of("]\r\n") != std::string_view::npos)
        return "Invalid section name " + quoted(section) + ": it cannot hold ']' or a line break";
    return {};
}

// Probing is linear from hash & mask. Insert grows the table first and keeps it at most half full,
// so a missing name always ends on an empty slot. The stored hash is compared before
// EqualsIgnoreCase, so names are compared only when the full hashes match.
template <class Namer>
std::uint32_t IniDocument::NameTable::Find(std::string_view name, std::uint32_t hash,
                                           const Namer& nameOf) const {
    // An unused table has no slots; without this early return, the mask would wrap to SIZE_MAX.
    if (slots_.empty())
        return 0;
    const size_t mask = slots_.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        const Slot& slot = slots_[i];
        if (slot.id == 0)
            return 0;
        if (slot.hash == hash && EqualsIgnoreCase(nameOf(slot.id), name))
            return slot.id;
    }
}

template <class Namer>
bool IniDocument::NameTable::Insert(std::uint32_t id, std::uint32_t hash, const Namer& nameOf) {
    // For example, with 16 slots and 8 entries, adding a 9th gives 18 > 16, so the table doubles
    // to 32 before probing.
    if ((count_ + 1) * 2 > slots_.size())
        Grow();
    // The caller must make id resolvable through nameOf before calling; IndexLine pushes the new
    // section first for this reason.
    const std::string_view name = nameOf(id);
    const size_t mask = slots_.size() - 1;
    for (size_t i = hash & mask;; i = (i + 1) & mask) {
        Slot& slot = slots_[i];
        if (slot.id == 0) {
            slot = {hash, id};
            ++count_;
            return true;
        }
        if (slot.hash == hash && EqualsIgnoreCase(nameOf(slot.id), name))
            return false;
    }
}

// The size starts at 16 and then doubles, so it stays a power of two and hash & mask can pick a
// slot. Old slots are placed again by their stored hash, with no name read and no duplicate check.
void IniDocument::NameTable::Grow() {
    std::vector<Slot> old = std::move(slots_);
    slots_.assign(old.empty() ? 16 : old.size() * 2, Slot{});
    const size_t mask = slots_.size() - 1;
    for (const Slot& slot : old) {
        if (slot.id == 0)
            continue;
        size_t i = slot.hash & mask;
        while (slots_[i].id != 0)
            i = (i + 1) & mask;
        slots_[i] = slot;
    }
}

// Ids are line numbers plus one, so a line inserted at index k moves every id from k + 1 on. Slots
// do not move, because probing uses the stored hash and not the id.
void IniDocument::NameTable::ShiftFrom(std::uint32_t first) {
    for (Slot& slot : slots_) {
        if (slot.id >= first)
            ++slot.id;
    }
}

void IniDocument::Classify(Line& line) const {
    const char* data = text_.data();
    size_t first = line.begin;
    size_t last = line.begin + line.size;  // one past the last byte
    while (first < last && IsBlank(data[first]))
        ++first;
    while (last > first && IsBlank(data[last - 1]))
        --last;
    line.kind = LineKind::Other;
    if (first == last || data[first] == ';')
        return;
    if (data[first] == '[') {
        // The name runs to the last ']'; what follows it is ignored.
        size_t close = last - 1;
        while (close > first && data[close] != ']')
            --close;
        // A header with no ']' falls through and is checked as a key: "[a=b" becomes a Key line
        // named "[a". "[]" is a Header whose name is empty.
        if (close > first) {
            size_t nameBegin = first + 1;
            size_t nameEnd = close;
            while (nameBegin < nameEnd && IsBlank(data[nameBegin]))
                ++nameBegin;
            while (nameEnd > nameBegin && IsBlank(data[nameEnd - 1]))
                --nameEnd;
            line.kind = LineKind::Header;
            line.nameBegin = nameBegin;
            line.nameSize = nameEnd - nameBegin;
            return;
        }
    }
    // Only the first '=' splits the name from the value, so "a=b=c" has the key "a". "=x" is a Key
    // whose name is empty.
    const void* eq = std::memchr(data + first, '=', last - first);
    if (eq == nullptr)
        return;
    size_t nameEnd = static_cast<size_t>(static_cast<const char*>(eq) - data);
    while (nameEnd > first && IsBlank(data[nameEnd - 1]))
        --nameEnd;
    line.kind = LineKind::Key;
    line.nameBegin = first;
    line.nameSize = nameEnd - first;
}

// Lines before any header, and lines after a repeated header, are left out of the index because
// current is kNoSection. They stay in lines_ and are still written back.
void IniDocument::IndexLine(size_t index, size_t& current) {
    const Line& line = lines_[index];
    if (line.kind == LineKind::Header) {
        if (current != kNoSection)
            sections_[current].end = index;
        const auto sectionName = [this](std::uint32_t id) {
            return NameOf(sections_[id - 1].header);
        };
        // The new section starts with end one past its header and lastKey on the header. It is
        // pushed before Insert because the namer reads sections_[id - 1].
        sections_.push_back(Section{index, index + 1, index, {}});
        if (sectionNames_.Insert(static_cast<std::uint32_t>(sections_.size()),
                                 NameHash(NameOf(index)), sectionName)) {
            current = sections_.size() - 1;
        } else {
            // A repeated section adds nothing: the first one answers lookups.
            sections_.pop_back();
            current = kNoSection;
        }
        return;
    }
    if (current == kNoSection)
        return;
    Section& section = sections_[current];
    // end follows every line of the section, including blank and comment lines.
    section.end = index + 1;
    if (line.kind == LineKind::Key) {
        const auto keyName = [this](std::uint32_t id) { return NameOf(id - 1); };
        // Insert's result is ignored: a repeated key keeps the first key's entry, while lastKey
        // still moves to the repeat.
        section.keys.Insert(static_cast<std::uint32_t>(index + 1), NameHash(NameOf(index)),
                            keyName);
        section.lastKey = index;
    }
}

// The reserve assumes one line per 16 bytes. A final "\n" adds no empty trailing line, because the
// loop stops at pos == size; an empty input gives no lines.
IniDocument IniDocument::Parse(std::string_view bytes) {
    IniDocument doc;
    doc.text_.assign(bytes);
    doc.lines_.reserve(bytes.size() / 16 + 1);
    const char* data = doc.text_.data();
    const size_t size = doc.text_.size();
    size_t current = kNoSection;
    size_t pos = 0;
    while (pos < size) {
        const void* found = std::memchr(data + pos, '\n', size - pos);
        Line line;
        line.begin = pos;
        if (found == nullptr) {
            line.size = size - pos;
            pos = size;
        } else {
            size_t end = static_cast<size_t>(static_cast<const char*>(found) - data);
            pos = end + 1;
            line.eol = kLf;
            // The '\r' must lie inside this line: "\n" alone has size 0, and "a\r\n" and "a\n"
            // both have size 1.
            if (end > line.begin && data[end - 1] == '\r') {
                --end;
                line.eol = kCrLf;
            }
            line.size = end - line.begin;
        }
        doc.Classify(line);
        doc.lines_.push_back(line);
        doc.IndexLine(doc.lines_.size() - 1, current);
    }
    return doc;
}

// Ids in sectionNames_ are indexes into sections_ plus one; the name is trimmed before hashing so
// that it matches the stored trimmed names.
const IniDocument::Section* IniDocument::FindSection(std::string_view name) const {
    name = TrimBlanks(name);
    const auto sectionName = [this](std::uint32_t id) { return NameOf(sections_[id - 1].header); };
    const std::uint32_t id = sectionNames_.Find(name, NameHash(name), sectionName);
    return id == 0 ? nullptr : &sections_[id - 1];
}

// Example: the line "  Dir = '/opt' " has the name "Dir" and the value /opt.
std::optional<std::string> IniDocument::Find(std::string_view section, std::string_view key) const {
    const Section* s = FindSection(section);
    if (!s)
        return std::nullopt;
    key = TrimBlanks(key);
    const auto keyName = [this](std::uint32_t id) { return NameOf(id - 1); };
    const std::uint32_t id = s->keys.Find(key, NameHash(key), keyName);
    if (id == 0)
        return std::nullopt;
    const Line& line = lines_[id - 1];
    const std::string_view text(text_.data() + line.begin, line.size);
    const size_t eq = text.find('=', line.nameBegin + line.nameSize - line.begin);
    // The search for '=' starts at the name's end, measured from the line's start; a Key line
    // always holds '=', so eq is found.
    return std::string(Unquote(TrimBlanks(text.substr(eq + 1))));
}

bool IniDocument::HasSection(std::string_view section) const {
    return FindSection(section) != nullptr;
}

// Gives the first section of each name, in file order, trimmed and in the case it was written.
std::vector<std::string> IniDocument::SectionNames() const {
    std::vector<std::string> names;
    names.reserve(sections_.size());
    for (const Section& section : sections_)
        names.emplace_back(NameOf(section.header));
    return names;
}

std::string_view IniDocument::Eol(std::uint8_t kind) const {
    return kind == kCrLf ? "\r\n" : kind == kLf ? "\n" : "";
}

// A file with no line break at all, empty or a single line, gets "\n".
std::uint8_t IniDocument::DefaultEol() const {
    for (const Line& line : lines_) {
        if (line.eol != kNoEol)
            return line.eol;
    }
    return kLf;
}

// New text is appended, not overwritten, so the offsets of other lines stay valid; the old bytes
// remain in text_ unused. Classify then points nameBegin into the new text.
void IniDocument::ReplaceLineText(size_t index, std::string_view text) {
    Line& line = lines_[index];
    line.begin = text_.size();
    line.size = text.size();
    text_.append(text);
    Classify(line);
}

bool IniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
    if (!SettingNameError(section, key).empty())
        return false;
    section = TrimBlanks(section);
    key = TrimBlanks(key);
    std::string newText;
    newText.reserve(key.size() + 1 + value.size());
    newText.append(key).append("=");
    // A value cannot add lines: its line breaks are written as blanks.
    for (char c : value)
        newText.push_back(c == '\r' || c == '\n' ? ' ' : c);

    const Section* found = FindSection(section);
    if (found) {
        Section& s = sections_[static_cast<size_t>(found - sections_.data())];
        const auto keyName = [this](std::uint32_t id) { return NameOf(id - 1); };
        const std::uint32_t hash = NameHash(key);
        if (const std::uint32_t id = s.keys.Find(key, hash, keyName); id != 0) {
            ReplaceLineText(id - 1, newText);  // same key, same slot
            return true;
        }
        // After the section's last key: blank lines and the next section's
        // leading comment stay where they are.
        const size_t insertAt = s.lastKey + 1;
        const std::uint8_t eol = DefaultEol();
        // The line before the insert may be the file's last line with no break; giving it one
        // keeps the new line from joining it on output.
        if (lines_[insertAt - 1].eol == kNoEol)
            lines_[insertAt - 1].eol = eol;
        Line line;
        line.eol = eol;
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), line);
        ReplaceLineText(insertAt, newText);
        for (Section& other : sections_) {
            // Only sections that start at or after the insert move. s keeps its header because
            // s.header <= lastKey < insertAt, but its end still grows.
            if (other.header >= insertAt) {
                ++other.header;
                ++other.lastKey;
                // Line insertAt has the id insertAt + 1, which is the first id that moves.
                other.keys.ShiftFrom(static_cast<std::uint32_t>(insertAt + 1));
            }
            if (other.end >= insertAt)
                ++other.end;
        }
        s.lastKey = insertAt;
        s.keys.Insert(static_cast<std::uint32_t>(insertAt + 1), hash, keyName);
        return true;
    }

    // Example: for "a=1" with no break, "a=1\n\n[S]\nk=v\n" is written. On an empty document the
    // output is "[S]\nk=v\n". The header is new, so IndexLine's Insert adds it.
    const std::uint8_t eol = DefaultEol();
    if (!lines_.empty()) {
        Line& last = lines_.back();
        if (last.eol == kNoEol)
            last.eol = eol;
        // The blank separator line is added only when the last line holds text.
        if (!TrimBlanks(std::string_view(text_.data() + last.begin, last.size)).empty()) {
            Line blank;
            blank.begin = text_.size();
            blank.eol = eol;
            lines_.push_back(blank);
        }
    }
    size_t current = kNoSection;
    for (const std::string& text : {"[" + std::string(section) + "]", newText}) {
        Line line;
        line.eol = eol;
        lines_.push_back(line);
        ReplaceLineText(lines_.size() - 1, text);
        IndexLine(lines_.size() - 1, current);
    }
    return true;
}

std::string IniDocument::Serialize() const {
    // Lines are written in lines_ order, which Set keeps the same as the file order.
    size_t total = 0;
    for (const Line& line : lines_)
        total += line.size + line.eol;
    std::string out;
    out.reserve(total);
    for (const Line& line : lines_) {
        out.append(text_, line.begin, line.size);
        out.append(Eol(line.eol));
    }
    return out;
}

}  // namespace velk
