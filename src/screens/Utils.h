#pragma once

#include <cstdint>
#include <string>

// Small helpers that several screens share.
class Utils {
public:
    // The value with a comma between groups of three digits: -1005 gives "-1,005".
    static std::string formatNumber(std::int32_t value);
};
