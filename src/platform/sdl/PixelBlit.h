#pragma once

#include <SDL.h>

namespace engine::sdl {

// A rectangle of an ARGB8888 picture laid one to one onto an ARGB8888 frame, tinted
// and blended, done here rather than by SDL: SDL's tinted software blits cost
// several times more per pixel, and upright unscaled pictures are most of a frame.
class PixelBlit {
public:
    enum class Mode { Copy, Blend, Add };

    // Draws `from` of `source` with its upper-left corner at (x, y) of `target`,
    // inside `clip`; `tint` multiplies every pixel (alpha included).
    static void draw(SDL_Surface* source, const SDL_Rect& from, SDL_Surface* target, int x, int y,
                     const SDL_Rect& clip, const SDL_Color& tint, Mode mode);
};

}  // namespace engine::sdl
