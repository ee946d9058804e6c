#pragma once

#include <cstdint>

// CRC-32C (Castagnoli), the checksum that guards every stored record.
class Crc32 {
public:
    static std::uint32_t calc_crc32(const std::uint8_t* data, std::uint32_t length);
    // True when the four bytes hold `crc`, most significant byte first.
    static bool compare_crc32(const std::uint8_t* bytes, std::uint32_t crc);
};
