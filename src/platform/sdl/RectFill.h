#pragma once

#include <SDL.h>

namespace engine::sdl {

// An upright rectangle of plain colour, or of a gradient from its top row to its
// bottom row, laid onto an opaque ARGB8888 frame: colour layers, gradient layers,
// the screen fades' veils and the ads' strips and cards. SDL's software renderer
// fills such a rectangle through its triangle filler (gradients) or a blend loop
// per pixel; here a row has one colour, so it is mixed in once and laid over the
// row four pixels at a time. A plain colour comes out exactly as SDL's rectangle
// fill would make it: a × alpha / 255 plus the frame × (255 − alpha) / 255, each
// rounded down.
class RectFill {
public:
    enum class Mode { Copy, Blend, Add };

    // Fills `rect` of `target` inside `clip`, from colour `top` at the rectangle's
    // upper edge `topEdge` to `bottom` at its lower edge `bottomEdge` (pixels, y down).
    static void gradient(SDL_Surface* target, const SDL_Rect& rect, const SDL_Rect& clip, const SDL_Color& top,
                         const SDL_Color& bottom, float topEdge, float bottomEdge, Mode mode);
    static void plain(SDL_Surface* target, const SDL_Rect& rect, const SDL_Rect& clip, const SDL_Color& color,
                      Mode mode);
};

}  // namespace engine::sdl
