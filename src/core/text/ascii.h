#pragma once

#include <string>
#include <string_view>

// Byte-wise helpers for the Latin-1 texts the settings and markup use.
namespace velk {

inline char AsciiLower(char c) {
    return (c >= 'A' && c <= 'Z') ? char(c - 'A' + 'a') : c;
}
inline char AsciiUpper(char c) {
    return (c >= 'a' && c <= 'z') ? char(c - 'a' + 'A') : c;
}

inline bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b);
bool StartsWithIgnoreCase(std::string_view text, std::string_view prefix);
std::string ToLowerAscii(std::string_view text);
std::string ToUpperAscii(std::string_view text);
std::string_view TrimBlanks(std::string_view text);

}  // namespace velk
