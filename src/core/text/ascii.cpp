/*
 * Byte-wise case-insensitive comparison, case conversion and blank trimming, where only A-Z and
 * a-z change case.
 */
#include "core/text/ascii.h"

namespace velk {

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    // Texts of different lengths never match, which also keeps the indexed loop inside both.
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i) {
        if (AsciiLower(a[i]) != AsciiLower(b[i]))
            return false;
    }
    return true;
}

bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix) {
    // The length check comes first, so "ab" does not start with "abc".
    return text.size() >= prefix.size() && EqualsIgnoreCase(text.substr(0, prefix.size()), prefix);
}

std::string ToLowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = AsciiLower(c);
    return out;
}

std::string ToUpperAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        c = AsciiUpper(c);
    return out;
}

std::string_view TrimBlanks(std::string_view text) {
    // Only spaces and tabs are trimmed; the result views the caller's text and lives only as long
    // as that text.
    while (!text.empty() && IsBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && IsBlank(text.back()))
        text.remove_suffix(1);
    return text;
}

}  // namespace velk
