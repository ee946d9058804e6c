#pragma once

#include <cstdint>

#include "platform/base/Rgb.h"

namespace engine {

// An 8-bit colour with alpha: text colours, outlines, layers, dots, vertices.
struct Rgba {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;
    std::uint8_t a = 255;

    constexpr Rgba() = default;
    constexpr Rgba(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_) : r(r_), g(g_), b(b_), a(a_) {}
    constexpr Rgba(const Rgb& c, std::uint8_t a_ = 255) : r(c.r), g(c.g), b(c.b), a(a_) {}
    constexpr bool operator==(const Rgba& o) const = default;
    constexpr Rgb rgb() const { return {r, g, b}; }
    // Channel by channel product, as tints combine (white leaves a colour as it is).
    Rgba tintedBy(const Rgba& tint) const;

    // Colours some screens give as fractions 0..1, e.g. (0.9, 0.8, 0.7, 0.5).
    static Rgba fromFractions(float r, float g, float b, float a);
};

}  // namespace engine
