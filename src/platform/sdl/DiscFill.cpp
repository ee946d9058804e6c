/*
 * Paints a filled circle with a smooth edge, one pixel row at a time. The wholly covered middle of
 * a row goes out as a single rectangle, and the pixels at its ends are weighed one by one, their
 * alpha scaled by how much the circle covers them. Both go through RectFill, which gets the clip
 * and the mode.
 */
#include "platform/sdl/DiscFill.h"

#include <algorithm>
#include <cmath>

namespace engine::sdl {

// Coverage falls from full to none across one pixel: for a radius of 10 it is 1 at distance 9.5,
// 0.5 at 10 and 0 at 10.5.
float DiscFill::coverage(float distance, float radius)
{
    return std::clamp(radius - distance + 0.5f, 0.0f, 1.0f);
}

void DiscFill::draw(SDL_Surface* target, float centreX, float centreY, float radius, const SDL_Rect& clip,
                    const SDL_Color& color, RectFill::Mode mode)
{
    if (radius <= 0.0f || color.a == 0) {
        return;
    }
    const float outer = radius + 0.5f;  // pixel centres farther away are not touched
    const float inner = radius - 0.5f;  // nor weighed when nearer: wholly covered
    const int firstRow = static_cast<int>(std::floor(centreY - outer));
    const int lastRow = static_cast<int>(std::ceil(centreY + outer));
    for (int y = firstRow; y <= lastRow; ++y) {
        const float dy = static_cast<float>(y) + 0.5f - centreY;
        // Also keeps the square root below from getting a negative number.
        if (std::abs(dy) >= outer) {
            continue;
        }
        const float outerHalf = std::sqrt(outer * outer - dy * dy);
        // The pixels whose centres lie within the half width: around centre 10 with a half width
        // of 3.2, columns 7 to 12.
        const int left = static_cast<int>(std::ceil(centreX - outerHalf - 0.5f));
        const int right = static_cast<int>(std::floor(centreX + outerHalf - 0.5f));
        // The span of pixels wholly inside, if the row has one.
        int solidLeft = right + 1;
        int solidRight = right;
        if (inner > 0.0f && std::abs(dy) <= inner) {
            const float innerHalf = std::sqrt(inner * inner - dy * dy);
            solidLeft = static_cast<int>(std::ceil(centreX - innerHalf - 0.5f));
            solidRight = static_cast<int>(std::floor(centreX + innerHalf - 0.5f));
        }
        // The span is empty when the row misses the inner circle, or when its chord is too short
        // to hold a pixel centre.
        if (solidLeft <= solidRight) {
            RectFill::plain(target, {solidLeft, y, solidRight - solidLeft + 1, 1}, clip, color, mode);
        }
        for (int x = left; x <= right; ++x) {
            if (x == solidLeft && solidLeft <= solidRight) {
                // Jumps over the span already painted, so that a translucent colour is not laid on
                // it twice; the loop's own step then moves past its last pixel.
                x = solidRight;
                continue;
            }
            const float dx = static_cast<float>(x) + 0.5f - centreX;
            const float covered = coverage(std::sqrt(dx * dx + dy * dy), radius);
            const auto alpha = static_cast<Uint8>(std::lround(covered * static_cast<float>(color.a)));
            if (alpha > 0) {
                RectFill::plain(target, {x, y, 1, 1}, clip, {color.r, color.g, color.b, alpha}, mode);
            }
        }
    }
}

}  // namespace engine::sdl
