#pragma once

#include <cstdint>

namespace engine {

// An 8-bit colour without alpha: node tints (Node::setColor) and TintTo targets.
struct Rgb {
    std::uint8_t r = 255;
    std::uint8_t g = 255;
    std::uint8_t b = 255;

    constexpr Rgb() = default;
    constexpr Rgb(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_) : r(r_), g(g_), b(b_) {}
    constexpr bool operator==(const Rgb& o) const = default;

    static const Rgb White;
    static const Rgb Black;
    static const Rgb Red;
    static const Rgb Green;
    static const Rgb Blue;
    static const Rgb Yellow;
    static const Rgb Orange;  // (255, 127, 0): the engine's standard orange
    static const Rgb Gray;    // (166, 166, 166)
};

}  // namespace engine
