#pragma once

#include <memory>
#include <vector>

#include <SDL.h>

#include "platform/sdl/SdlCanvas.h"
#include "platform/sdl/SurfaceTarget.h"

namespace engine::sdl {

// A view draws its frame at the size of its show-all viewport, whatever that size:
// a window pays for the pixels it shows, a small one draws none it then shrinks
// away, and a large one stretches no design-size frame up (its pictures and text
// are stretched from their own pixels, once, by the canvas's kept stretches).
// Where a window's pixels allow it, the frame is drawn straight into them, where
// the window shows it, and nothing is copied; elsewhere it is drawn on a surface of
// its own and copied in. Headless, the viewport is the view's size, so a PNG is
// the frame as drawn.
class FramePresenter {
public:
    FramePresenter() = default;
    FramePresenter(const FramePresenter&) = delete;
    FramePresenter& operator=(const FramePresenter&) = delete;

    // A canvas on the frame, cleared to black. `window` is the surface the frame is
    // shown in, or null for a view that takes it only when asked (the headless one).
    SdlCanvas& begin(SDL_Surface* window);
    // A canvas on the last frame as it is, to draw parts of it again; null when
    // there is none of the size and place the frame has now.
    SdlCanvas* beginOnLast(SDL_Surface* window);
    void finish();
    // The frame into `output`: black bars, the frame in the director's viewport.
    // With `onlyChanged`, for an output that showed the frame before, just what was
    // drawn again goes; the bars are painted only when the output or the viewport
    // is new. Returns the rectangles of `output` written.
    const std::vector<SDL_Rect>& presentTo(SDL_Surface* output, bool onlyChanged);

    // Whether a frame on `area` is drawn straight into `window`'s pixels: 32-bit
    // ones with the colours where the frame has them (the usual X11 window's, whose
    // top byte is unused), the area inside the window.
    static bool drawsInto(const SDL_Surface* window, const SDL_Rect& area);

private:
    bool fits(const SDL_Surface* window, const SDL_Rect& area) const;
    void copyTo(SDL_Surface* output, const SDL_Rect& from, const SDL_Rect& viewport) const;
    static void paintBars(SDL_Surface* output, const SDL_Rect& viewport);

    std::unique_ptr<SurfaceTarget> frame_;
    // What the last present went to, so that only a new output or viewport gets bars.
    const SDL_Surface* lastOutput_ = nullptr;
    SDL_Rect lastViewport_{};
    int lastOutputWidth_ = 0;
    int lastOutputHeight_ = 0;
    std::vector<SDL_Rect> written_;
};

}  // namespace engine::sdl
