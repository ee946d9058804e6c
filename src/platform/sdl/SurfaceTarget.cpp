#include "platform/sdl/SurfaceTarget.h"

#include <cstring>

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
    canvas_ = std::make_unique<SdlCanvas>(renderer_, generation_, width, height);
}

SurfaceTarget::~SurfaceTarget()
{
    canvas_.reset();
    if (renderer_ != nullptr) {
        SDL_DestroyRenderer(renderer_);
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

Image SurfaceTarget::pixels() const
{
    Image image(surface_->w, surface_->h);
    SDL_RenderFlush(renderer_);
    SDL_ConvertPixels(surface_->w, surface_->h, surface_->format->format, surface_->pixels, surface_->pitch,
                      SDL_PIXELFORMAT_RGBA32, image.bytes().data(), surface_->w * 4);
    return image;
}

}  // namespace engine::sdl
