#include "records/Crypt.h"

namespace {

// A build setting (QUILLAMO_CRYPT_SEED): records written under one seed read as
// damaged under another.
constexpr std::uint32_t seed = QUILLAMO_CRYPT_SEED;
static_assert(seed != 0, "an xorshift state of 0 never leaves 0");

} // namespace

void Crypt::crypt(const std::uint8_t* source, std::uint8_t* destination, std::size_t length)
{
    std::uint32_t state = seed;
    for (std::size_t i = 0; i < length; ++i) {
        state ^= state << 13;
        state ^= state >> 17;
        destination[i] = static_cast<std::uint8_t>(source[i] ^ (state & 0xFFu));
        state ^= state << 15;
    }
}
