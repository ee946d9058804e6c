#pragma once

#include <cstdint>
#include <unordered_map>

#include "platform/draw/Texture.h"
#include "platform/sdl/StretchCache.h"

namespace engine {

// The pixels of a texture kept in memory (ARGB8888), and what is made from them to
// draw them: stretches, and the copy on the renderer of the current frame target
// when SDL first draws it, both under the one budget of StretchCache.
struct Texture::Backend {
    explicit Backend(SDL_Surface* pixels);
    ~Backend();
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    SDL_Texture* on(SDL_Renderer* renderer, unsigned rendererGeneration);
    // The picture's `source` rectangle stretched to `width` × `height` by SDL's own
    // smooth scaling, the very pixels SDL's software renderer lays down for a scaled
    // copy; null when the stretch is not kept (see StretchCache::get).
    SDL_Surface* stretched(const SDL_Rect& source, int width, int height);

    // The visible part of the pixels from (left, top) to (right, bottom), y down, found
    // once: a drawing asks for its rectangle of the picture every frame.
    SDL_Rect visiblePart(int left, int top, int right, int bottom);

    SDL_Surface* surface = nullptr;
    bool opaque = false;  // every pixel has full alpha
    std::unordered_map<std::uint64_t, SDL_Rect> visible;  // by the four edges, 16 bits each
    sdl::StretchCache stretches;
};

}  // namespace engine
