#pragma once

#include <cstddef>
#include <cstdint>

// The scrambler over stored records: an xorshift keystream that restarts from the
// build's fixed seed for every call, so the same call scrambles and unscrambles.
// It keeps casual editors out of the save file; the checksum catches the rest.
class Crypt {
public:
    // `source` and `destination` may be the same buffer, but must not overlap partially.
    static void crypt(const std::uint8_t* source, std::uint8_t* destination, std::size_t length);
};
