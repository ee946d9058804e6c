#pragma once

#include <memory>
#include <vector>

#include <SDL.h>

#include "platform/Image.h"
#include "platform/sdl/SdlCanvas.h"
#include "platform/sdl/SurfaceTarget.h"

namespace engine::sdl {

// A view draws its frame at the size of its show-all viewport, so a window pays for
// the pixels it shows and nothing is shrunk twice; a viewport larger than the
// design gets the design-size frame (one design unit, one pixel) stretched into
// it. Headless, the viewport is the design size, so a PNG is the design-size frame.
class FramePresenter {
public:
    FramePresenter() = default;
    ~FramePresenter();
    FramePresenter(const FramePresenter&) = delete;
    FramePresenter& operator=(const FramePresenter&) = delete;

    // A canvas on the frame, cleared to black.
    SdlCanvas& begin();
    // A canvas on the last frame as it is, to draw parts of it again; null when
    // there is none of the size the frame has now.
    SdlCanvas* beginOnLast();
    void finish();
    // The frame into `output`: black bars, the frame scaled smoothly into the
    // director's viewport. With `onlyChanged`, for an output that showed the frame
    // before, just what was drawn again goes; the bars are painted only when the
    // output or the viewport is new. Returns the rectangles of `output` written.
    const std::vector<SDL_Rect>& presentTo(SDL_Surface* output, bool onlyChanged);

private:
    static void paintBars(SDL_Surface* output, const SDL_Rect& viewport);
    SDL_Surface* scaledFrame(int width, int height);
    void presentWhole(SDL_Surface* output, const SDL_Rect& viewport);
    void presentStretched(SDL_Surface* output, const SDL_Rect& viewport, const SDL_Rect& area);
    static SDL_Surface* windowAsFrame(SDL_Surface* output, const SDL_Surface* frame);

    std::unique_ptr<SurfaceTarget> frame_;
    SDL_Surface* scaled_ = nullptr;  // the frame at the viewport's size, or the parts of it stretched
    // What the last present went to, so that only a new output or viewport gets bars.
    const SDL_Surface* lastOutput_ = nullptr;
    SDL_Rect lastViewport_{};
    int lastOutputWidth_ = 0;
    int lastOutputHeight_ = 0;
    std::vector<SDL_Rect> written_;
};

}  // namespace engine::sdl
