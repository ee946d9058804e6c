#pragma once

#include <SDL.h>

#include "platform/sdl/RectFill.h"

namespace engine::sdl {

// A round dot of plain colour laid onto an opaque ARGB8888 frame, its rim smoothed
// over one pixel. SDL's triangles drew a dot as a fan of up to 96 slivers, each
// scanned over its own bounding box (about fifteen times the dot's area) and with a
// jagged rim; here each row inside the rim is one span of RectFill, and only the rim
// pixels are weighed one by one by how far their centres lie from it.
class DiscFill {
public:
    // The dot centred at (`centreX`, `centreY`) with `radius` (pixels, y down), inside `clip`.
    static void draw(SDL_Surface* target, float centreX, float centreY, float radius, const SDL_Rect& clip,
                     const SDL_Color& color, RectFill::Mode mode);
    // How much of the pixel whose centre lies `distance` from the dot's centre the
    // dot covers, 0 to 1.
    static float coverage(float distance, float radius);
};

}  // namespace engine::sdl
