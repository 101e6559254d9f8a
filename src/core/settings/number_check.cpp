/*
 * Reads the text and each non-empty bound with ParseLeadingDecimal and compares them as doubles.
 */
#include "core/settings/number_check.h"

#include "core/text/numbers.h"

namespace velk {

bool IsNumberInRange(std::string_view text, std::string_view minimum, std::string_view maximum) {
    const double number = ParseLeadingDecimal(text);
    // For example, "00" reads as 0 but is refused.
    if (number == 0.0 && text != "0" && text != "0.0")
        return false;
    if (!minimum.empty() && ParseLeadingDecimal(minimum) > number)
        return false;
    if (!maximum.empty() && ParseLeadingDecimal(maximum) < number)
        return false;
    return true;
}

}  // namespace velk
