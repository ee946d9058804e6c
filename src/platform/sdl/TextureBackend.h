#pragma once

#include "platform/Texture.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

// The pixels of a texture kept in memory (ARGB8888), and their copy on the renderer
// of the current frame target, made on first draw. Targets come and go (a test's
// headless runner, a resized window); a copy belonging to an earlier target is
// dropped by SDL together with that target's renderer, never touched again here.
struct Texture::Backend {
    explicit Backend(SDL_Surface* pixels);
    ~Backend();
    Backend(const Backend&) = delete;
    Backend& operator=(const Backend&) = delete;

    SDL_Texture* on(SDL_Renderer* renderer, unsigned rendererGeneration);

    SDL_Surface* surface = nullptr;
    bool opaque = false;  // every pixel has full alpha
    SDL_Texture* uploaded = nullptr;
    SDL_Renderer* uploadedOn = nullptr;
    unsigned uploadedGeneration = 0;
};

}  // namespace engine
