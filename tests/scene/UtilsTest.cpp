/*
 * Checks the grouping of digits by commas over the range of a 32-bit integer.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>

#include "ui/Utils.h"

namespace {

struct FormatCase {
    std::int32_t value;
    const char* text;
};

TEST(FormatNumber, GroupsDigitsInThreesFromTheRight)
{
    // The cases include both sides of the first comma, zeros inside a group (1,007,009), and
    // INT32_MIN, whose positive counterpart does not fit in a signed 32-bit integer.
    const FormatCase cases[] = {
        {0, "0"},
        {7, "7"},
        {999, "999"},
        {-999, "-999"},
        {1000, "1,000"},
        {-1005, "-1,005"},
        {1000000, "1,000,000"},
        {1234567, "1,234,567"},
        {-1234567, "-1,234,567"},
        {1007009, "1,007,009"},
        {INT32_MAX, "2,147,483,647"},
        {INT32_MIN, "-2,147,483,648"},
    };
    for (const FormatCase& c : cases) {
        EXPECT_EQ(Utils::formatNumber(c.value), c.text) << c.value;
    }
}

} // namespace
