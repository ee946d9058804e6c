#pragma once

#include <cstddef>
#include <cstdint>

// The developer overlay shows enumeration values by name; a value that a damaged
// snapshot may carry outside the known range must still show something readable.
constexpr const char* unknownDisplayName = "--ERROR--";

template <std::size_t N>
constexpr const char* lookupDisplayName(const char* const (&names)[N], const std::int32_t value)
{
    if (value < 0 || static_cast<std::size_t>(value) >= N) {
        return unknownDisplayName;
    }
    return names[value];
}
