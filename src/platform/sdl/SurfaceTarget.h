#pragma once

#include <memory>

#include "platform/sdl/SdlCanvas.h"

namespace engine::sdl {

// A frame in memory: an ARGB8888 surface with SDL's software renderer on it, where
// every view draws (see FramePresenter). Each target starts a new renderer
// generation (see Texture::Backend).
class SurfaceTarget {
public:
    SurfaceTarget(int width, int height);
    ~SurfaceTarget();
    SurfaceTarget(const SurfaceTarget&) = delete;
    SurfaceTarget& operator=(const SurfaceTarget&) = delete;

    bool valid() const { return renderer_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    SDL_Surface* surface() const { return surface_; }
    SdlCanvas& canvas() { return *canvas_; }

    // The generation of the target alive now (0: none).
    static unsigned liveGeneration();

private:
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlCanvas> canvas_;
    unsigned generation_ = 0;
};

}  // namespace engine::sdl
