/*
 * Formats numbers for display by cutting them into groups of three digits.
 */
#include "screens/Utils.h"

#include <cstdio>
#include <vector>

std::string Utils::formatNumber(const std::int32_t value)
{
    // Widened first, so that the most negative value has a magnitude too.
    std::int64_t magnitude = value < 0 ? -static_cast<std::int64_t>(value) : value;
    // Filled from the lowest group up, so it is read backwards below: 1234005 leaves 5 and 234
    // here and 1 as the magnitude, and %03d turns them into "1,234,005".
    std::vector<int> groups;
    while (magnitude >= 1000) {
        groups.push_back(static_cast<int>(magnitude % 1000));
        magnitude /= 1000;
    }
    std::string text = (value < 0 ? "-" : "") + std::to_string(magnitude);
    for (auto group = groups.rbegin(); group != groups.rend(); ++group) {
        char digits[8];
        std::snprintf(digits, sizeof digits, ",%03d", *group);
        text += digits;
    }
    return text;
}
