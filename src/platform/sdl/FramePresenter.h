#pragma once

#include <memory>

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
    void finish();
    // The frame into `output`: black bars, the frame scaled smoothly into the
    // director's viewport.
    void presentTo(SDL_Surface* output) const;

private:
    static void paintBars(SDL_Surface* output, const SDL_Rect& viewport);
    SDL_Surface* scaledFrame(int width, int height) const;

    std::unique_ptr<SurfaceTarget> frame_;
    mutable SDL_Surface* scaled_ = nullptr;  // the frame at the viewport's size
};

}  // namespace engine::sdl
