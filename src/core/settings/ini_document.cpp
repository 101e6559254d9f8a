#include "core/settings/ini_document.h"

#include "core/text/ascii.h"

namespace velk {

namespace {

// Section name of a header line, or nullopt when the line is no header.
std::optional<std::string_view> HeaderName(std::string_view line) {
    line = TrimBlanks(line);
    if (line.empty() || line.front() != '[')
        return std::nullopt;
    const size_t close = line.rfind(']');
    if (close == std::string_view::npos || close == 0)
        return std::nullopt;
    return TrimBlanks(line.substr(1, close - 1));
}

struct KeyValue {
    std::string_view key;
    std::string_view value;
};

std::optional<KeyValue> SplitKeyLine(std::string_view line) {
    std::string_view trimmed = TrimBlanks(line);
    if (trimmed.empty() || trimmed.front() == ';')
        return std::nullopt;
    const size_t eq = trimmed.find('=');
    if (eq == std::string_view::npos)
        return std::nullopt;
    return KeyValue{TrimBlanks(trimmed.substr(0, eq)), TrimBlanks(trimmed.substr(eq + 1))};
}

std::string Unquote(std::string_view value) {
    if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
        value.back() == value.front()) {
        value = value.substr(1, value.size() - 2);
    }
    return std::string(value);
}

}  // namespace

size_t CaseInsensitiveHash::operator()(std::string_view text) const noexcept {
    size_t hash = 1469598103934665603ull;  // FNV-1a
    for (char c : text) {
        hash ^= static_cast<unsigned char>(AsciiLower(c));
        hash *= 1099511628211ull;
    }
    return hash;
}

bool CaseInsensitiveEqual::operator()(std::string_view a, std::string_view b) const noexcept {
    return EqualsIgnoreCase(a, b);
}

IniDocument IniDocument::Parse(std::string_view bytes) {
    IniDocument doc;
    size_t pos = 0;
    while (pos < bytes.size()) {
        const size_t nl = bytes.find('\n', pos);
        Line line;
        if (nl == std::string_view::npos) {
            line.text.assign(bytes.substr(pos));
            pos = bytes.size();
        } else {
            size_t textEnd = nl;
            if (textEnd > pos && bytes[textEnd - 1] == '\r') {
                --textEnd;
                line.eol = "\r\n";
            } else {
                line.eol = "\n";
            }
            line.text.assign(bytes.substr(pos, textEnd - pos));
            pos = nl + 1;
        }
        doc.lines_.push_back(std::move(line));
    }
    doc.Reindex();
    return doc;
}

void IniDocument::Reindex() {
    sections_.clear();
    sectionOrder_.clear();
    SectionIndex* current = nullptr;
    bool currentIsFirst = false;
    for (size_t i = 0; i < lines_.size(); ++i) {
        const std::string& text = lines_[i].text;
        if (auto name = HeaderName(text)) {
            if (current)
                current->end = i;
            auto [it, inserted] = sections_.try_emplace(std::string(*name));
            currentIsFirst = inserted;
            if (inserted) {
                it->second.header = i;
                sectionOrder_.emplace_back(*name);
            }
            // A repeated section adds nothing: the first one answers lookups.
            current = inserted ? &it->second : nullptr;
            continue;
        }
        if (current && currentIsFirst) {
            if (auto kv = SplitKeyLine(text))
                current->keys.try_emplace(std::string(kv->key), i);
            current->end = i + 1;
        }
    }
    for (auto& [name, section] : sections_) {
        if (section.end <= section.header)
            section.end = section.header + 1;
    }
}

const IniDocument::SectionIndex* IniDocument::FindSection(std::string_view section) const {
    auto it = sections_.find(section);
    return it == sections_.end() ? nullptr : &it->second;
}

std::optional<std::string> IniDocument::Find(std::string_view section, std::string_view key) const {
    const SectionIndex* s = FindSection(section);
    if (!s)
        return std::nullopt;
    auto it = s->keys.find(TrimBlanks(key));
    if (it == s->keys.end())
        return std::nullopt;
    return Unquote(SplitKeyLine(lines_[it->second].text)->value);
}

bool IniDocument::HasSection(std::string_view section) const {
    return FindSection(section) != nullptr;
}

std::vector<std::string> IniDocument::SectionNames() const {
    return sectionOrder_;
}

std::string IniDocument::DefaultEol() const {
    for (const Line& line : lines_) {
        if (!line.eol.empty())
            return line.eol;
    }
    return "\n";
}

void IniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
    std::string newText = std::string(TrimBlanks(key)) + "=" + std::string(value);
    const SectionIndex* s = FindSection(section);
    if (s) {
        auto it = s->keys.find(TrimBlanks(key));
        if (it != s->keys.end()) {
            lines_[it->second].text = std::move(newText);
            return;  // same line count: the index stays valid
        }
        // After the section's last non-blank line, before blank separators.
        size_t insertAt = s->end;
        while (insertAt > s->header + 1 && TrimBlanks(lines_[insertAt - 1].text).empty())
            --insertAt;
        const std::string eol = DefaultEol();
        if (lines_[insertAt - 1].eol.empty())
            lines_[insertAt - 1].eol = eol;
        lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(insertAt), Line{newText, eol});
        Reindex();
        return;
    }
    const std::string eol = DefaultEol();
    if (!lines_.empty()) {
        if (lines_.back().eol.empty())
            lines_.back().eol = eol;
        if (!TrimBlanks(lines_.back().text).empty())
            lines_.push_back(Line{"", eol});
    }
    lines_.push_back(Line{"[" + std::string(TrimBlanks(section)) + "]", eol});
    lines_.push_back(Line{std::move(newText), eol});
    Reindex();
}

std::string IniDocument::Serialize() const {
    std::string out;
    size_t total = 0;
    for (const Line& line : lines_)
        total += line.text.size() + line.eol.size();
    out.reserve(total);
    for (const Line& line : lines_) {
        out += line.text;
        out += line.eol;
    }
    return out;
}

}  // namespace velk
