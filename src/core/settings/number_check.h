#pragma once

#include <string_view>

namespace velk {

// The range check of decimal parameters. A text whose number reads as 0 is a
// number only when it is exactly "0" or "0.0". An empty bound is no bound;
// both bounds are inclusive.
bool IsNumberInRange(std::string_view text, std::string_view minimum, std::string_view maximum);

}  // namespace velk
