#pragma once

#include <optional>
#include <string_view>

// The classic C conversions, written out so they behave the same on every
// platform and locale: a leading number is taken, the rest is ignored.
namespace velk {

// Like atof: leading blanks, optional sign, digits with an optional decimal
// point, optional exponent. No digits at all gives 0; a number too large to
// hold gives infinity, one too small to hold gives 0.
double ParseLeadingDecimal(std::string_view text);

// Like atoi: leading blanks, optional sign, digits; no digits gives 0.
// Saturates instead of overflowing.
long ParseLeadingInt(std::string_view text);

// A whole signed decimal integer (an optional minus sign, digits, nothing
// else); nullopt for anything else, a plus sign included, or a value outside
// the range of long.
std::optional<long> ParseStrictInt(std::string_view text);

}  // namespace velk
