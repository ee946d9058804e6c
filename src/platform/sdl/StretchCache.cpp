#include "platform/sdl/StretchCache.h"

#include <algorithm>

namespace engine::sdl {

namespace {

std::size_t bytesOf(const SDL_Surface* pixels)
{
    return static_cast<std::size_t>(pixels->pitch) * static_cast<std::size_t>(pixels->h);
}

SDL_Surface* stretch(SDL_Surface* picture, const SDL_Rect& source, int width, int height)
{
    SDL_Surface* pixels = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (pixels == nullptr || SDL_SoftStretchLinear(picture, &source, pixels, nullptr) != 0) {
        SDL_FreeSurface(pixels);
        return nullptr;
    }
    return pixels;
}

bool matches(const SDL_Surface* pixels, const SDL_Rect& stretched, const SDL_Rect& source, int width, int height)
{
    return pixels->w == width && pixels->h == height && SDL_RectEquals(&stretched, &source);
}

// The one budget of every cache.
struct Budget {
    std::vector<StretchCache*> caches;
    std::size_t bytes = 0;
    std::uint64_t uses = 0;
};

Budget& budget()
{
    static Budget shared;
    return shared;
}

}  // namespace

StretchCache::StretchCache()
{
    budget().caches.push_back(this);
}

StretchCache::~StretchCache()
{
    while (!stretches_.empty()) {
        drop(stretches_.size() - 1);
    }
    Budget& shared = budget();
    shared.caches.erase(std::find(shared.caches.begin(), shared.caches.end(), this));
}

SDL_Surface* StretchCache::get(SDL_Surface* picture, const SDL_Rect& source, int width, int height)
{
    const std::uint64_t use = ++budget().uses;
    const auto found = std::find_if(stretches_.begin(), stretches_.end(),
                                    [&](const Stretch& s) { return matches(s.pixels, s.source, source, width, height); });
    if (found != stretches_.end()) {
        found->lastUse = use;
        return found->pixels;
    }
    if (!keeps(width, height)) {
        return nullptr;
    }
    SDL_Surface* pixels = stretch(picture, source, width, height);
    if (pixels == nullptr) {
        return nullptr;
    }
    stretches_.push_back({source, pixels, use});
    budget().bytes += bytesOf(pixels);
    trim(pixels);
    return pixels;
}

bool StretchCache::keeps(int width, int height)
{
    return static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4u <= OversizedBytes;
}

std::size_t StretchCache::bytesHeld()
{
    return budget().bytes;
}

void StretchCache::trim(const SDL_Surface* newest)
{
    Budget& shared = budget();
    while (shared.bytes > BudgetBytes) {
        StretchCache* oldestCache = nullptr;
        std::size_t oldestIndex = 0;
        for (StretchCache* cache : shared.caches) {
            for (std::size_t i = 0; i < cache->stretches_.size(); ++i) {
                const Stretch& s = cache->stretches_[i];
                if (s.pixels != newest &&
                    (oldestCache == nullptr || s.lastUse < oldestCache->stretches_[oldestIndex].lastUse)) {
                    oldestCache = cache;
                    oldestIndex = i;
                }
            }
        }
        if (oldestCache == nullptr) {
            return;
        }
        oldestCache->drop(oldestIndex);
    }
}

void StretchCache::drop(std::size_t index)
{
    budget().bytes -= bytesOf(stretches_[index].pixels);
    SDL_FreeSurface(stretches_[index].pixels);
    stretches_.erase(stretches_.begin() + static_cast<std::ptrdiff_t>(index));
}

}  // namespace engine::sdl
