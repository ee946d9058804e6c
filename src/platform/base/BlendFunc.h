#pragma once

namespace engine {

// How a node's pixels combine with what is already drawn:
// result = source × src + destination × dst.
struct BlendFunc {
    enum class Factor { Zero, One, SrcAlpha, OneMinusSrcAlpha, OneMinusSrcColor, OneMinusDstColor };

    Factor src = Factor::SrcAlpha;
    Factor dst = Factor::OneMinusSrcAlpha;

    constexpr bool operator==(const BlendFunc& o) const = default;

    // (source alpha, one minus source alpha): the default of every node.
    static const BlendFunc Normal;
    // (source alpha, one): glows, flashes, highlights.
    static const BlendFunc Additive;
    // (one minus destination colour, one minus source colour): the power flash. A black
    // source leaves the screen as it is, a white one inverts it.
    static const BlendFunc Invert;
};

}  // namespace engine
