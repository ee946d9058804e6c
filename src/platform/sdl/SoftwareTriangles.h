#pragma once

#include <span>
#include <vector>

#include <SDL.h>

namespace engine::sdl {

// Textured triangles made ready for SDL's software rasteriser, which has two faults
// a large sprite shows at once:
// - it works out texel positions in 32 bits as triangle area × texel coordinate, which
//   overflows from a quad of about 960 pixels on: half of the quad is drawn from the
//   wrong place;
// - it pulls each triangle's largest texel coordinates in by one, so as never to read
//   past the texture: the picture is stretched by a texel, and the two halves of a
//   quad, stretched differently, disagree along their diagonal.
// So big triangles are cut along a grid of `Cell` frame pixels, every corner is put on
// the whole pixel SDL will use with the texel that pixel maps to, and each triangle's
// largest texel coordinates are pushed out by the texel SDL takes back. That can reach
// one texel past the picture, which is why the uploaded texture has a blank margin.
// The triangles must reach SDL with indices no two of them share (see SdlCanvas).
class SoftwareTriangles {
public:
    static constexpr int Cell = 256;
    // Blank texels right of and below the picture in its uploaded texture.
    static constexpr int Margin = 2;

    // `vertices` in frame pixels with uv as fractions of a `width` × `height` picture;
    // the result is one vertex per triangle corner, uv within the uploaded texture.
    static std::vector<SDL_Vertex> prepare(std::span<const SDL_Vertex> vertices, std::span<const int> indices,
                                           int width, int height);
};

}  // namespace engine::sdl
