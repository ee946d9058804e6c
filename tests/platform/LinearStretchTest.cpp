/*
 * Holds LinearStretch::draw against SDL's own linear stretch. For each case SDL stretches the
 * source rectangle to its full size, LinearStretch draws one part of that same stretch into a
 * surface of its own, and the two are compared pixel by pixel with no tolerance. Both read the
 * same noise picture, which lives until the last case is done.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include "platform/sdl/LinearStretch.h"
#include "support/NoisePicture.h"

using engine::sdl::LinearStretch;

namespace {

// The pitch counts bytes, so the row is found through a byte pointer before the pixels are read as
// 32-bit values; x and y must lie inside the surface.
Uint32 at(const SDL_Surface* surface, int x, int y)
{
    return reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch)[x];
}

// A piece of a stretch is the same piece of SDL's whole stretch, pixel for pixel:
// enlarged and shrunk, squeezed one way only, from a rectangle inside the picture,
// from a picture one pixel wide or high, a piece touching the edges or none of them.
TEST(LinearStretchTest, APieceIsThatPieceOfSdlsWholeStretch)
{
    struct Case {
        const char* name;
        SDL_Rect from;  // of a 300 × 200 picture
        // The size of the whole stretch; the part below is given in its coordinates and lies
        // within it. The lower right corner case ends exactly on the edge: 1700 + 231 = 1931 and
        // 1100 + 187 = 1287.
        int width, height;
        SDL_Rect part;
    };
    const Case cases[] = {
        {"whole, enlarged", {0, 0, 300, 200}, 777, 519, {0, 0, 777, 519}},
        {"whole, shrunk", {0, 0, 300, 200}, 123, 77, {0, 0, 123, 77}},
        {"enlarged eightfold, a middle piece", {0, 0, 300, 200}, 2400, 1600, {1013, 611, 301, 257}},
        {"enlarged, the lower right corner", {0, 0, 300, 200}, 1931, 1287, {1700, 1100, 231, 187}},
        {"enlarged, the upper left corner", {0, 0, 300, 200}, 1931, 1287, {0, 0, 97, 61}},
        {"squeezed across, stretched down", {0, 0, 300, 200}, 150, 613, {7, 100, 131, 400}},
        {"a rectangle of the picture", {37, 21, 101, 67}, 409, 311, {50, 60, 300, 200}},
        {"a rectangle shrunk", {120, 80, 160, 110}, 97, 31, {3, 2, 90, 28}},
        {"one pixel wide", {299, 0, 1, 200}, 40, 350, {0, 10, 40, 300}},
        {"one pixel high", {0, 199, 300, 1}, 640, 9, {100, 0, 400, 9}},
        {"one pixel each way", {5, 5, 1, 1}, 17, 13, {0, 0, 17, 13}},
        {"one to one", {0, 0, 300, 200}, 300, 200, {10, 10, 280, 180}},
    };
    SDL_Surface* picture = noisePicture(300, 200);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SDL_Surface* whole = SDL_CreateRGBSurfaceWithFormat(0, c.width, c.height, 32, SDL_PIXELFORMAT_ARGB8888);
        ASSERT_EQ(SDL_SoftStretchLinear(picture, &c.from, whole, nullptr), 0) << SDL_GetError();
        // Three columns wider than the part, so a row of the surface is longer than a row of the
        // part: drawing that stepped by the part's width instead of the pitch would come out
        // skewed. The spare columns are not compared.
        SDL_Surface* piece = SDL_CreateRGBSurfaceWithFormat(0, c.part.w + 3, c.part.h, 32, SDL_PIXELFORMAT_ARGB8888);
        LinearStretch::draw(picture, c.from, c.width, c.height, c.part, piece);
        int wrong = 0;
        for (int y = 0; y < c.part.h; ++y) {
            for (int x = 0; x < c.part.w; ++x) {
                // Pixel (0, 0) of the piece stands for the part's corner in the whole, such as
                // (1013, 611) in the eightfold case.
                const Uint32 want = at(whole, c.part.x + x, c.part.y + y);
                const Uint32 got = at(piece, x, y);
                // Every differing pixel is counted, but only the first three of a case are
                // printed.
                if (want != got && ++wrong <= 3) {
                    ADD_FAILURE() << "at " << x << "," << y << " of the piece: " << std::hex << got << ", SDL has "
                                  << want;
                }
            }
        }
        EXPECT_EQ(wrong, 0);
        SDL_FreeSurface(piece);
        SDL_FreeSurface(whole);
    }
    SDL_FreeSurface(picture);
}

}  // namespace
