/*
 * Tests IsNumberInRange on a text, a minimum and a maximum, all given as strings, against a table
 * of cases; each failure traces the text and its bounds.
 */
#include <gtest/gtest.h>

#include "core/settings/number_check.h"

namespace velk {
namespace {

// Per the table, an empty bound leaves that side open. Zero must be written exactly as "0" or
// "0.0". Leading zeros, hex, "inf" and "-0" are refused. Text after a number is ignored, so
// "12abc" reads as 12.
TEST(IsNumberInRange, FollowsTheClassicRules) {
    struct Case {
        const char* text;
        const char* min;
        const char* max;
        bool expected;
    } cases[] = {
        {"0", "0", "2.0", true},
        {"0.0", "0", "2.0", true},
        {"2.0", "0", "2.0", true},
        {"2.01", "0", "2.0", false},
        {"", "0", "2.0", false},
        {"0.00", "0", "2.0", false},
        {"00", "", "", false},
        {" 0", "", "", false},
        {"abc", "", "", false},
        {"-0", "", "", false},
        {"7", "", "", true},
        {"12abc", "", "12", true},
        {" 5", "5", "5", true},
        {"-3.5", "-4", "0", true},
        {"-3.5", "-3", "0", false},
        {"1e2", "", "99", false},
        {"1e2", "", "100", true},
        {"0x10", "", "", false},
        {".5", "0.5", "0.5", true},
        {"inf", "", "", false},
        // Too small to hold reads as 0, which only "0" and "0.0" may be;
        // too large reads as infinity.
        {"1e-400", "", "", false},
        {"-1e-400", "", "", false},
        {"0.0000e-400", "", "", false},
        {"1e400", "0", "", true},
        {"1e400", "", "1e300", false},
        {"1e-300", "0", "1", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("'") + c.text + "' in " + c.min + ".." + c.max);
        EXPECT_EQ(IsNumberInRange(c.text, c.min, c.max), c.expected);
    }
}

}  // namespace
}  // namespace velk
