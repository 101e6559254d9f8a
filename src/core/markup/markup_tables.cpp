/*
 * Holds the parameter rows every applet shares, the credit texts, the word-to-number conversion
 * and the computed start-tag sizes. The sizes multiply parsed settings with SaturatingProduct,
 * which pins an overflowing product to LONG_MAX or LONG_MIN. ToTagNumber then clamps the result
 * into int range.
 */
#include "core/markup/markup_tables.h"

#include <algorithm>
#include <array>
#include <climits>

#include "core/text/numbers.h"

namespace velk::markup {

namespace {

// clang-format off
constexpr std::array kOverImageRows{
    ParamOrNo("overimg",  "OverImage"),
    Param    ("overimgX", "OverImgX"),
    Param    ("overimgY", "OverImgY"),
};

constexpr std::array kScrollTextRows{
    Param("texttype",      "TextMode"),
    Param("textvspace",    "TextVSpace"),
    Param("textminfont",   "TextSizeMin"),
    Param("textmaxfont",   "TextSizeMax"),
    Param("textoffset",    "YOffset"),
    Param("textspeed",     "Textspeed"),
    Param("textfont",      "TextFont"),
    Param("textbold",      "TextBold"),
    Param("textitalic",    "TextItalic"),
    Param("textsize",      "TextSize"),
    Param("textshadow",    "TextShadow"),
    Param("TextSColR",     "TextSColRed"),
    Param("TextSColG",     "TextSColGreen"),
    Param("TextSColB",     "TextSColBlu"),
    Param("TextColR",      "TextColRed"),
    Param("TextColG",      "TextColGreen"),
    Param("TextColB",      "TextColBlu"),
    Param("TextJumpAmp",   "TextJumpAmpl"),
    Param("TextJumpSpd",   "TextJumpSpeed"),
    Param("TextSineAmp",   "TextSineAmpl"),
    Param("TextSineSpd",   "TextSineSpeed"),
    Param("TextSineAngle", "TextSineAngle"),
};
// clang-format on

long SaturatingProduct(long a, long b) {
    long product = 0;
    // Differing signs mean the true product is negative, so it saturates low. For example, -3
    // times a huge positive gives LONG_MIN.
    if (__builtin_mul_overflow(a, b, &product))
        return ((a < 0) != (b < 0)) ? LONG_MIN : LONG_MAX;
    return product;
}

// The tag takes a decimal int; keep hand-edited giant values from wrapping.
long ToTagNumber(long value) {
    return std::clamp<long>(value, INT_MIN, INT_MAX);
}

}  // namespace

std::span<const ParamRow> OverImageRows() {
    return kOverImageRows;
}
std::span<const ParamRow> ScrollTextRows() {
    return kScrollTextRows;
}

std::string_view CreditText(Credit credit) {
    return credit == Credit::Velk3dAndGalaxy
               ? "Velk Java 3D and galaxy applets by the Velk Java applet authors"
               : "Velk Java visual-effect applets by the Velk Java applet authors";
}

std::string ConvertWord(std::string_view value, Conversion conversion, WordList words) {
    // The empty value counts as a word before the list.
    if (conversion == Conversion::WordNumberEmptyZero && value.empty())
        return "0";
    // Take words {"a","b","c"}. The value "b" gives "1" under WordIndex and "2" under the other
    // two conversions. The value "d" comes back as "d".
    const auto it = std::find(words.begin(), words.end(), value);
    if (it == words.end())
        return std::string(value);
    const long first = conversion == Conversion::WordIndex ? 0 : 1;
    return std::to_string(it - words.begin() + first);
}

AppletSize FireSize(std::string_view xRes, std::string_view fireWidth, std::string_view yRes,
                    std::string_view fireHeight) {
    // XRes 2 and FireWidth 160 give a width of 320.
    return {ToTagNumber(SaturatingProduct(ParseLeadingInt(xRes), ParseLeadingInt(fireWidth))),
            ToTagNumber(SaturatingProduct(ParseLeadingInt(yRes), ParseLeadingInt(fireHeight)))};
}

AppletSize FlagSize(std::string_view wind, std::string_view flagRes) {
    // The flag size table has entries for a wind of 0 to 20 only; a value
    // edited in by hand takes the nearest end.
    const long w = std::clamp<long>(ParseLeadingInt(wind), 0, 20);
    const long r = ParseLeadingInt(flagRes);
    // Wind 5 and FlagRes 2 give 161 × 2 = 322 by 111 × 2 = 222. A wind of 30 counts as 20, giving
    // 191 and 141 times FlagRes.
    return {ToTagNumber(SaturatingProduct(151 + 2 * w, r)),
            ToTagNumber(SaturatingProduct(101 + 2 * w, r))};
}

}  // namespace velk::markup
