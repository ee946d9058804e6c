#pragma once

namespace engine::sdl {

// Which software renderer is alive: every frame target starts a new generation
// (SurfaceTarget), and what was uploaded to a renderer of another generation is
// gone with it, never to be destroyed again (StretchCache, Texture::Backend).
class RendererGeneration {
public:
    // A new renderer is alive; its generation.
    static unsigned start();
    // The renderer of `generation` is gone.
    static void end(unsigned generation);
    // The generation alive now (0: none).
    static unsigned live();
};

}  // namespace engine::sdl
