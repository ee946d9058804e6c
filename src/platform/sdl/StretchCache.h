#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <SDL.h>

namespace engine::sdl {

// A picture's recent stretches, each made once by SDL's own smooth scaling. A
// picture drawn scaled mostly keeps its size from one frame to the next, and an
// animated one goes through the same sizes every time the animation plays: the
// trails behind moving blocks shrink alike, one after the other.
//
// The stretches of every picture share one memory budget: when a new one would
// pass it, the least recently used stretch of any picture goes first. A picture on
// its own could otherwise keep a screenful of sizes alive long after it was drawn.
// A stretch of more than a quarter of the budget (a picture zooming over the whole
// screen, a new size every frame) is never made: such a copy is drawn scaled as it
// goes, since a whole stretch of it would cost tens of megabytes a frame.
// Pictures are drawn on the main thread only, and so is every cache used.
class StretchCache {
public:
    // Every picture's stretches together.
    static constexpr std::size_t BudgetBytes = 24u << 20;
    static constexpr std::size_t OversizedBytes = BudgetBytes / 4;

    StretchCache();
    ~StretchCache();
    StretchCache(const StretchCache&) = delete;
    StretchCache& operator=(const StretchCache&) = delete;

    // Whether a stretch to `width` × `height` is small enough to be made and kept.
    static bool keeps(int width, int height);

    // `source` of `picture` stretched to `width` × `height`; null when it cannot be
    // made or is not kept.
    SDL_Surface* get(SDL_Surface* picture, const SDL_Rect& source, int width, int height);

    // What the stretches of every picture hold now.
    static std::size_t bytesHeld();

private:
    struct Stretch {
        SDL_Rect source;
        SDL_Surface* pixels;
        std::uint64_t lastUse;
    };

    // Drops least recently used stretches of any cache until the budget holds,
    // never `newest`.
    static void trim(const SDL_Surface* newest);
    void drop(std::size_t index);

    std::vector<Stretch> stretches_;
};

}  // namespace engine::sdl
