/*
 * Converts fractions to 8-bit channels and multiplies colours, both with rounding.
 */
#include "platform/base/Rgba.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

std::uint8_t channel(float fraction)
{
    // Clamping comes first, so the result fits a byte; 0.5 becomes 127.5 and rounds to 128.
    return static_cast<std::uint8_t>(std::lround(std::clamp(fraction, 0.0f, 1.0f) * 255.0f));
}

std::uint8_t multiply(std::uint8_t a, std::uint8_t b)
{
    // Adding 127 rounds to nearest, and 255 times 255 stays 255.
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}

}  // namespace

Rgba Rgba::tintedBy(const Rgba& tint) const
{
    return {multiply(r, tint.r), multiply(g, tint.g), multiply(b, tint.b), multiply(a, tint.a)};
}

Rgba Rgba::fromFractions(float r, float g, float b, float a)
{
    return {channel(r), channel(g), channel(b), channel(a)};
}

}  // namespace engine
