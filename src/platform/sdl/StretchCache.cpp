#include "platform/sdl/StretchCache.h"

#include <algorithm>

namespace engine::sdl {

namespace {

// Enough for the sizes one animation goes through, at little memory: a stretch
// beyond this is still kept, alone, as the last one made.
constexpr std::size_t MaxStretches = 32;
constexpr std::size_t MaxBytes = 12u << 20;

std::size_t bytesOf(const SDL_Surface* pixels)
{
    return static_cast<std::size_t>(pixels->pitch) * static_cast<std::size_t>(pixels->h);
}

}  // namespace

StretchCache::~StretchCache()
{
    for (const Stretch& stretch : stretches_) {
        SDL_FreeSurface(stretch.pixels);
    }
}

SDL_Surface* StretchCache::get(SDL_Surface* picture, const SDL_Rect& source, int width, int height)
{
    const auto found = std::find_if(stretches_.begin(), stretches_.end(), [&](const Stretch& s) {
        return s.pixels->w == width && s.pixels->h == height && SDL_RectEquals(&s.source, &source);
    });
    if (found != stretches_.end()) {
        std::rotate(stretches_.begin(), found, found + 1);
        return stretches_.front().pixels;
    }
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (pixels == nullptr || SDL_SoftStretchLinear(picture, &source, pixels, nullptr) != 0) {
        SDL_FreeSurface(pixels);
        return nullptr;
    }
    stretches_.insert(stretches_.begin(), {source, pixels});
    trim();
    return pixels;
}

void StretchCache::trim()
{
    std::size_t bytes = 0;
    std::size_t kept = 0;
    while (kept < stretches_.size() && kept < MaxStretches &&
           (kept == 0 || bytes + bytesOf(stretches_[kept].pixels) <= MaxBytes)) {
        bytes += bytesOf(stretches_[kept].pixels);
        ++kept;
    }
    for (std::size_t i = kept; i < stretches_.size(); ++i) {
        SDL_FreeSurface(stretches_[i].pixels);
    }
    stretches_.resize(kept);
}

}  // namespace engine::sdl
