/*
 * Locale-free text-to-number conversions. ParseLeadingDecimal finds the longest number at the
 * start of the text and hands it to std::from_chars, using DecimalExponent only to tell overflow
 * from underflow. DecimalExponent in turn reads a written exponent with ParseLeadingInt.
 * ParseLeadingInt and ParseStrictInt accumulate the digits themselves and check each step against
 * LONG_MAX before multiplying.
 */
#include "core/text/numbers.h"

#include <charconv>
#include <climits>
#include <cmath>
#include <string>

namespace velk {

namespace {

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}
bool IsSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// The power of ten of the first nonzero digit of a number text (sign,
// digits, optional point and digits, optional exponent), so that 0.05 gives
// -2 and 1e-400 gives -400. Only called for nonzero numbers.
long DecimalExponent(std::string_view number) {
    size_t i = number.front() == '-' ? 1 : 0;
    long integerDigits = 0;  // counted from the first nonzero one
    for (; i < number.size() && IsDigit(number[i]); ++i) {
        // Leading zeros are skipped, so "007.5" counts one integer digit and gives exponent 0.
        if (integerDigits > 0 || number[i] != '0')
            ++integerDigits;
    }
    long exponent = integerDigits - 1;
    if (i < number.size() && number[i] == '.')
        ++i;
    // With no nonzero integer digit, the first nonzero digit follows the zeros after the point:
    // "0.05" has one such zero, so the exponent is -(1 + 1) = -2.
    if (integerDigits == 0) {
        long zeros = 0;
        for (; i < number.size() && number[i] == '0'; ++i)
            ++zeros;
        exponent = -(zeros + 1);
    }
    while (i < number.size() && IsDigit(number[i]))
        ++i;
    if (i < number.size() && (number[i] == 'e' || number[i] == 'E')) {
        const long written = ParseLeadingInt(number.substr(i + 1));
        // The sum saturates instead of overflowing; a written exponent too long for a long already
        // arrives saturated from ParseLeadingInt.
        if (written > 0 && exponent > LONG_MAX - written)
            return LONG_MAX;
        if (written < 0 && exponent < LONG_MIN - written)
            return LONG_MIN;
        exponent += written;
    }
    return exponent;
}

}  // namespace

double ParseLeadingDecimal(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    const size_t start = i;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        ++i;
    size_t digits = 0;
    // digits counts both sides of the point, so "-" or "." alone has none and reads as 0, while
    // ".5" and "5." both count.
    while (i < text.size() && IsDigit(text[i]))
        ++i, ++digits;
    if (i < text.size() && text[i] == '.') {
        ++i;
        while (i < text.size() && IsDigit(text[i]))
            ++i, ++digits;
    }
    if (digits == 0)
        return 0.0;
    size_t end = i;
    // An "e" is taken only when digits follow its optional sign: in "2e+x" the number is "2" and
    // the rest is ignored.
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        size_t j = i + 1;
        if (j < text.size() && (text[j] == '+' || text[j] == '-'))
            ++j;
        if (j < text.size() && IsDigit(text[j])) {
            while (j < text.size() && IsDigit(text[j]))
                ++j;
            end = j;
        }
    }
    std::string number(text.substr(start, end - start));
    // std::from_chars accepts a leading minus but not a plus, so the plus is dropped here.
    if (number.front() == '+')
        number.erase(0, 1);
    double value = 0.0;
    auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    // On out of range, std::from_chars leaves value unset, so the result comes from the sign and
    // DecimalExponent: "1e-400" gives -400 and reads as 0, while "1e400" reads as infinity.
    if (result.ec == std::errc::result_out_of_range) {
        // Too large reads as infinity, too small as zero, as strtod has it.
        const double magnitude = DecimalExponent(number) < 0 ? 0.0 : HUGE_VAL;
        return number.front() == '-' ? -magnitude : magnitude;
    }
    return value;
}

long ParseLeadingInt(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && IsSpace(text[i]))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long value = 0;
    for (; i < text.size() && IsDigit(text[i]); ++i) {
        const int digit = text[i] - '0';
        // Checked before multiplying, so value * 10 + digit never passes LONG_MAX; a negative text
        // then saturates to LONG_MIN.
        if (value > (LONG_MAX - digit) / 10)
            return negative ? LONG_MIN : LONG_MAX;
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

std::optional<long> ParseStrictInt(std::string_view text) {
    size_t i = 0;
    // Only a minus sign is taken; "" and "-" have no digits and give nullopt.
    const bool negative = !text.empty() && text.front() == '-';
    if (negative)
        ++i;
    if (i == text.size())
        return std::nullopt;
    long value = 0;
    for (; i < text.size(); ++i) {
        if (!IsDigit(text[i]))
            return std::nullopt;
        const int digit = text[i] - '0';
        // Any magnitude beyond LONG_MAX is refused, whatever the sign.
        if (value > (LONG_MAX - digit) / 10)
            return std::nullopt;
        value = value * 10 + digit;
    }
    return negative ? -value : value;
}

}  // namespace velk
