/*
 * Sets up a software renderer and its canvas over a surface, either newly allocated or laid on a
 * window's pixels. Both constructors make the surface and leave the rest to startRenderer(); if
 * the surface or the renderer cannot be made, there is no canvas and valid() is false, so valid()
 * must be checked before canvas() is used.
 */
#include "platform/sdl/SurfaceTarget.h"

#include <cstdint>

#include "platform/base/Device.h"
#include "platform/sdl/RendererGeneration.h"

namespace engine::sdl {

namespace {

// Four bytes a pixel: with a pitch of 400, the area at (10, 2) starts 2 × 400 + 10 × 4 = 840 bytes
// in.
void* pixelsAt(const SDL_Surface* window, const SDL_Rect& area)
{
    return static_cast<std::uint8_t*>(window->pixels) + static_cast<std::ptrdiff_t>(area.y) * window->pitch +
           static_cast<std::ptrdiff_t>(area.x) * 4;
}

}  // namespace

SurfaceTarget::SurfaceTarget(int width, int height)
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888))
{
    startRenderer();
}

// A surface over the window's own pixels, never freeing them: SDL keeps the window's.
SurfaceTarget::SurfaceTarget(SDL_Surface* window, const SDL_Rect& area)
    : surface_(SDL_CreateRGBSurfaceWithFormatFrom(pixelsAt(window, area), area.w, area.h, 32, window->pitch,
                                                  SDL_PIXELFORMAT_ARGB8888))
{
    startRenderer();
}

void SurfaceTarget::startRenderer()
{
    if (surface_ != nullptr) {
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
    }
    if (renderer_ == nullptr) {
        Device::log("Cannot make a %d x %d frame: %s", surface_ != nullptr ? surface_->w : 0,
                    surface_ != nullptr ? surface_->h : 0, SDL_GetError());
        return;
    }
    generation_ = RendererGeneration::start();
    canvas_ = std::make_unique<SdlCanvas>(renderer_, surface_, generation_);
}

SurfaceTarget::~SurfaceTarget()
{
    // The canvas was built on the renderer and the renderer draws on the surface, so they go in
    // that order.
    canvas_.reset();
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
        RendererGeneration::end(generation_);
    }
    SDL_FreeSurface(surface_);
}

bool SurfaceTarget::isOn(const SDL_Surface* window, const SDL_Rect& area) const
{
    return surface_ != nullptr && !ownsPixels() && surface_->pixels == pixelsAt(window, area) && surface_->pitch == window->pitch &&
           surface_->w == area.w && surface_->h == area.h;
}

bool SurfaceTarget::ownsPixels() const
{
    return surface_ == nullptr || (surface_->flags & SDL_PREALLOC) == 0;
}

}  // namespace engine::sdl
