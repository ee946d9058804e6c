#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include <SDL.h>

namespace engine::sdl {

// What is made from a picture to draw it: its recent stretches, each made once by
// SDL's own smooth scaling, and its copy on the renderer for SDL's triangles. A
// picture drawn scaled mostly keeps its size from one frame to the next, and an
// animated one goes through the same sizes every time the animation plays: the
// trails behind moving blocks shrink alike, one after the other.
//
// The stretches and renderer copies of every picture share one memory budget: when
// a new one would pass it, the least recently used of any picture goes first, and
// is made again if drawn again. A picture on its own could otherwise keep a
// screenful of sizes alive long after it was drawn, and every picture ever drawn
// turned its copy on the renderer.
// A stretch of more than a quarter of the budget (a picture zooming over the whole
// screen, a new size every frame) is never made: such a copy is drawn scaled as it
// goes, since a whole stretch of it would cost tens of megabytes a frame.
// Pictures are drawn on the main thread only, and so is every cache used.
class StretchCache {
public:
    // Every picture's stretches and renderer copies together.
    static constexpr std::size_t BudgetBytes = 32u << 20;
    static constexpr std::size_t OversizedBytes = 6u << 20;

    StretchCache();
    ~StretchCache();
    StretchCache(const StretchCache&) = delete;
    StretchCache& operator=(const StretchCache&) = delete;

    // Whether a stretch to `width` × `height` is small enough to be made and kept.
    static bool keeps(int width, int height);

    // `source` of `picture` stretched to `width` × `height`; null when it cannot be
    // made or is not kept.
    SDL_Surface* get(SDL_Surface* picture, const SDL_Rect& source, int width, int height);

    // The renderer's copy of `picture` with a blank margin right and below, which the
    // triangles SoftwareTriangles prepares may address but never sample; made for
    // `renderer` of target `generation` when first asked, null when it cannot be.
    SDL_Texture* uploaded(SDL_Surface* picture, SDL_Renderer* renderer, unsigned generation);

    // What the stretches and renderer copies of every picture hold now.
    static std::size_t bytesHeld();

private:
    struct Stretch {
        SDL_Rect source;
        SDL_Surface* pixels;
        std::uint64_t lastUse;
    };

    // A copy on a renderer; one belonging to an earlier target is gone with that
    // target's renderer, never touched again here.
    struct Upload {
        SDL_Texture* texture = nullptr;
        SDL_Renderer* on = nullptr;
        unsigned generation = 0;
        std::size_t bytes = 0;
        std::uint64_t lastUse = 0;
    };

    // Drops least recently used stretches and copies of any cache until the budget
    // holds, never `newest`.
    static void trim(const void* newest);
    void drop(std::size_t index);
    void dropUpload();

    std::vector<Stretch> stretches_;
    Upload upload_;
};

}  // namespace engine::sdl
