/*
 * Draws the focus outline as three closed bands around a button: a halo fading outwards, a fainter
 * one fading inwards and a solid core line between them. Each band is a strip of triangles between
 * two copies of one rounded rectangle at different offsets. Nothing is stored between calls; the
 * frame number alone sets the halo's strength.
 */
#include "platform/input/FocusRing.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/base/BlendFunc.h"
#include "platform/base/Canvas.h"
#include "platform/base/Rgba.h"
#include "platform/base/Vertex.h"

namespace engine {

namespace {

constexpr float Gap = 14.0f;          // between the button and the core line
constexpr float Corner = 40.0f;       // radius of the core line's corners
constexpr int CornerSegments = 10;
constexpr float CoreHalfWidth = 4.5f;
constexpr float OuterHalo = 30.0f;
constexpr float InnerHalo = 16.0f;
constexpr long BreathFrames = 80;     // one slow breath in 4/3 s
constexpr Rgba Core{255, 250, 228, 240};
constexpr Rgba Halo{255, 160, 48, 170};

// The rounded outline pushed `offset` outwards (negative: inwards), counter-clockwise
// from the lower-right corner.
std::vector<Vec2> outline(const Rect& core, float offset)
{
    // The corner centres stay put and only the radius changes, which keeps the outlines parallel.
    // The offset must stay above -40; the deepest used, -20.5, leaves a radius of 19.5.
    const float radius = Corner + offset;
    const Vec2 centres[] = {{core.right() - Corner, core.y + Corner},
                            {core.right() - Corner, core.top() - Corner},
                            {core.x + Corner, core.top() - Corner},
                            {core.x + Corner, core.y + Corner}};
    std::vector<Vec2> points;
    for (int corner = 0; corner < 4; ++corner) {
        for (int i = 0; i <= CornerSegments; ++i) {
            // Corner 0 sweeps from -90 to 0 degrees, and each later one starts where the last
            // ended. Both ends are included, giving 11 points per corner and 44 in all; the
            // straight sides are the gaps between corners.
            const float angle = std::numbers::pi_v<float> / 2.0f *
                                (static_cast<float>(corner) - 1.0f + static_cast<float>(i) / CornerSegments);
            points.push_back({centres[corner].x + radius * std::cos(angle),
                              centres[corner].y + radius * std::sin(angle)});
        }
    }
    return points;
}

Rgba withAlpha(const Rgba& color, float alpha)
{
    // Clamped first, because converting a float outside the range of the byte is undefined.
    return {color.r, color.g, color.b, static_cast<std::uint8_t>(std::clamp(alpha, 0.0f, 255.0f))};
}

// A closed band between two outlines, its colour blended across it.
void band(Canvas& canvas, const Rect& core, float from, const Rgba& fromColor, float to, const Rgba& toColor)
{
    const std::vector<Vec2> a = outline(core, from);
    const std::vector<Vec2> b = outline(core, to);
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    const int count = static_cast<int>(a.size());
    for (int i = 0; i < count; ++i) {
        vertices.push_back({a[static_cast<std::size_t>(i)], fromColor, {0.0f, 0.0f}});
        vertices.push_back({b[static_cast<std::size_t>(i)], toColor, {0.0f, 0.0f}});
        // The two outlines have equally many points in the same order, so they pair by index. The
        // last pair, 43, wraps to 0 and closes the band with 86, 87, 0 and 0, 87, 1.
        const int next = (i + 1) % count;
        indices.insert(indices.end(), {2 * i, 2 * i + 1, 2 * next, 2 * next, 2 * i + 1, 2 * next + 1});
    }
    canvas.drawTriangles(nullptr, vertices, indices, BlendFunc::Normal);
}

}  // namespace

void FocusRing::draw(Canvas& canvas, const Rect& button, const long frame)
{
    const Rect core{button.x - Gap, button.y - Gap, button.width + 2.0f * Gap, button.height + 2.0f * Gap};
    const float phase = 2.0f * std::numbers::pi_v<float> * static_cast<float>(frame % BreathFrames) / BreathFrames;
    // Swings between 1.0 at frame 0 and 0.6 at frame 40, so the halo's alpha runs from 170 down to
    // about 102.
    const float breath = 0.8f + 0.2f * std::cos(phase);
    const Rgba halo = withAlpha(Halo, Halo.a * breath);
    band(canvas, core, CoreHalfWidth, halo, CoreHalfWidth + OuterHalo, withAlpha(Halo, 0.0f));
    band(canvas, core, -CoreHalfWidth, withAlpha(halo, halo.a * 0.7f), -CoreHalfWidth - InnerHalo,
         withAlpha(Halo, 0.0f));
    // Uses a fixed colour, so the line itself stays steady while the halos breathe.
    band(canvas, core, -CoreHalfWidth, Core, CoreHalfWidth, Core);
}

}  // namespace engine
