/*
 * Builds a surface, a software renderer on it and a canvas over both, and numbers each successful
 * target from 1 so that users of its textures can tell whether their renderer still lives.
 */
#include "platform/sdl/SurfaceTarget.h"

#include "platform/Device.h"

namespace engine::sdl {

namespace {

unsigned lastGeneration = 0;
unsigned live = 0;

}  // namespace

SurfaceTarget::SurfaceTarget(int width, int height)
{
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_ != nullptr) {
        renderer_ = SDL_CreateSoftwareRenderer(surface_);
    }
    if (renderer_ == nullptr) {
        Device::log("Cannot make a %d x %d frame: %s", width, height, SDL_GetError());
        return;
    }
    generation_ = ++lastGeneration;
    live = generation_;
    canvas_ = std::make_unique<SdlCanvas>(renderer_, surface_, generation_);
}

SurfaceTarget::~SurfaceTarget()
{
    // The canvas was given the renderer and surface, so it goes before them.
    canvas_.reset();
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
        // A newer target may already be live, and its number must stand.
        if (live == generation_) {
            live = 0;
        }
    }
    SDL_FreeSurface(surface_);
}

unsigned SurfaceTarget::liveGeneration()
{
    return live;
}

}  // namespace engine::sdl
