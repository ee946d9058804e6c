#pragma once

#include <memory>

#include "platform/sdl/SdlCanvas.h"

namespace engine::sdl {

// A frame with SDL's software renderer on it, where every view draws (see
// FramePresenter): an ARGB8888 surface of its own, or the pixels of an area of a
// window's surface, seen as ARGB8888, so that the frame is drawn where the window
// shows it and needs no copy. Each target starts a new renderer generation
// (RendererGeneration).
class SurfaceTarget {
public:
    SurfaceTarget(int width, int height);
    // Drawing on `area` of `window`, whose pixels must be 32 bits with the colours
    // where ARGB8888 has them (FramePresenter::drawsInto).
    SurfaceTarget(SDL_Surface* window, const SDL_Rect& area);
    ~SurfaceTarget();
    SurfaceTarget(const SurfaceTarget&) = delete;
    SurfaceTarget& operator=(const SurfaceTarget&) = delete;

    bool valid() const { return renderer_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    SDL_Surface* surface() const { return surface_; }
    SdlCanvas& canvas() { return *canvas_; }
    // Whether the frame is `area` of `window` as it is now (same pixels, same rows).
    bool isOn(const SDL_Surface* window, const SDL_Rect& area) const;
    // Whether the frame's pixels are its own, not a window's.
    bool ownsPixels() const;

private:
    void startRenderer();

    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlCanvas> canvas_;
    unsigned generation_ = 0;
};

}  // namespace engine::sdl
