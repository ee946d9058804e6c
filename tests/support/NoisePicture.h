#pragma once

#include <SDL.h>

// An ARGB8888 picture with every channel of every pixel drawn at random (alpha
// too), so a pixel mixed from the wrong neighbours or with a weight one off never
// comes out right by chance.
inline SDL_Surface* noisePicture(int width, int height)
{
    SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
    Uint32 state = 12345u;
    for (int y = 0; y < height; ++y) {
        auto* row = reinterpret_cast<Uint32*>(static_cast<Uint8*>(picture->pixels) + y * picture->pitch);
        for (int x = 0; x < width; ++x) {
            state = state * 1664525u + 1013904223u;
            row[x] = state;
        }
    }
    return picture;
}
