#pragma once

#include <cstddef>
#include <vector>

#include <SDL.h>

namespace engine::sdl {

// A picture's recent stretches, each made once by SDL's own smooth scaling. A
// picture drawn scaled mostly keeps its size from one frame to the next, and an
// animated one goes through the same sizes every time the animation plays: the
// trails behind moving blocks shrink alike, one after the other.
class StretchCache {
public:
    StretchCache() = default;
    ~StretchCache();
    StretchCache(const StretchCache&) = delete;
    StretchCache& operator=(const StretchCache&) = delete;

    // `source` of `picture` stretched to `width` × `height`; null when it cannot be made.
    SDL_Surface* get(SDL_Surface* picture, const SDL_Rect& source, int width, int height);

private:
    struct Stretch {
        SDL_Rect source;
        SDL_Surface* pixels;
    };

    void trim();

    std::vector<Stretch> stretches_;  // the most recently used first
};

}  // namespace engine::sdl
