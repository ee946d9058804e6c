#pragma once

#include <SDL.h>

namespace engine::sdl {

// A piece of a picture's smooth stretch, worked out without the rest of it: the
// pixels SDL_SoftStretchLinear would put there, to the last bit. A picture zooming
// over the screen is stretched to a new size every frame, most of it off the frame
// or outside the clip; only what shows is made, and nothing of it is kept.
//
// SDL places destination pixel i at i × step + (step + 1) / 2 − ½ in the source (16.16
// fixed point, step = source << 16 / destination), clamps it to the first and last
// pixel, and mixes the two rows and two columns around it with 7-bit weights. On
// x86 it does so in SSE2, keeping the rows' mix unrounded for the columns' mix;
// elsewhere in plain C, rounding it down in between. Both are followed here.
class LinearStretch {
public:
    // Writes `part` of `from` of `picture` stretched to `width` × `height` (`part` in
    // the stretched picture's pixels, inside it) to the upper left of `out`, which
    // is at least as large. Both surfaces are ARGB8888.
    static void draw(SDL_Surface* picture, const SDL_Rect& from, int width, int height, const SDL_Rect& part,
                     SDL_Surface* out);
};

}  // namespace engine::sdl
