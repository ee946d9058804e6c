#pragma once

#include <cstdint>
#include <vector>

struct SDL_Surface;

namespace engine::sdl {

// Coverage of rendered glyphs, one byte a pixel: what outlines, glows and shadows
// are painted through.
class AlphaMask {
public:
    AlphaMask() = default;
    AlphaMask(int width, int height);
    // merge() of the alpha of an SDL_ttf surface, without a mask of its own in
    // between (and frees the surface).
    void mergeSurface(SDL_Surface* surface, int x, int y);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    std::uint8_t at(int x, int y) const;
    // Row by row, one byte a pixel.
    const std::vector<std::uint8_t>& values() const { return alpha_; }
    // This mask on a blank mask of `width` × `height`, its upper-left corner at (x, y).
    AlphaMask placedOn(int width, int height, int x, int y) const;
    // Lays `piece` on this mask, its upper-left corner at (x, y); where both cover a
    // pixel the stronger coverage stays.
    void merge(const AlphaMask& piece, int x, int y);
    // A box blur of `radius` pixels, run twice for a softer, roughly Gaussian edge.
    AlphaMask blurred(int radius) const;

private:
    AlphaMask blurredOnce(int radius, bool horizontal) const;

    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> alpha_;
};

}  // namespace engine::sdl
