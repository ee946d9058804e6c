/*
 * Computes the checksum one byte at a time from a 256-entry table shared by all calls, and
 * compares a result with its stored form.
 */
#include "records/Crc32.h"

#include <array>

namespace {

using Table = std::array<std::uint32_t, 256>;

const std::uint32_t reflectedPolynomial = 0x82F63B78u;

Table buildTable()
{
    Table table{};
    for (std::uint32_t i = 0; i < table.size(); ++i) {
        std::uint32_t value = i;
        for (int bit = 0; bit < 8; ++bit) {
            // Works from the low bit up, so the shift goes right and the polynomial is the
            // bit-reversed one.
            value = (value & 1u) != 0 ? (value >> 1) ^ reflectedPolynomial : value >> 1;
        }
        table[i] = value;
    }
    return table;
}

// Built on the first checksum, then only read.
const Table& table()
{
    static const Table instance = buildTable();
    return instance;
}

} // namespace

std::uint32_t Crc32::calc_crc32(const std::uint8_t* data, std::uint32_t length)
{
    const Table& lookup = table();
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::uint32_t i = 0; i < length; ++i) {
        crc = lookup[(crc ^ data[i]) & 0xFFu] ^ (crc >> 8);
    }
    // For length 0 the loop is skipped and the two inversions cancel out, giving 0.
    return crc ^ 0xFFFFFFFFu;
}

bool Crc32::compare_crc32(const std::uint8_t* bytes, std::uint32_t crc)
{
    // Widening each byte before the shift keeps a top byte of 0x80 or more out of a signed int's
    // sign bit.
    const std::uint32_t stored = (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16)
        | (std::uint32_t{bytes[2]} << 8) | std::uint32_t{bytes[3]};
    return stored == crc;
}
