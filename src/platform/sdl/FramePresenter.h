#pragma once

#include <memory>

#include <SDL.h>

#include "platform/Image.h"
#include "platform/sdl/SdlCanvas.h"
#include "platform/sdl/SurfaceTarget.h"

namespace engine::sdl {

// Every view draws its frame at the design resolution, one design unit to a pixel,
// and only then lays it into its own pixels with the show-all letterbox. So a
// headless PNG and the window show one and the same picture, and the drawing itself
// never depends on the size of the window.
class FramePresenter {
public:
    FramePresenter() = default;
    ~FramePresenter();
    FramePresenter(const FramePresenter&) = delete;
    FramePresenter& operator=(const FramePresenter&) = delete;

    // A canvas on the design-size frame, cleared to black.
    SdlCanvas& begin();
    void finish();
    // The frame into `output`: black bars, the frame scaled smoothly into the
    // director's viewport.
    void presentTo(SDL_Surface* output) const;

private:
    SDL_Surface* scaledFrame(int width, int height) const;

    std::unique_ptr<SurfaceTarget> frame_;
    mutable SDL_Surface* scaled_ = nullptr;  // the frame at the viewport's size
};

}  // namespace engine::sdl
