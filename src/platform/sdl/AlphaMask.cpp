/*
 * Keeps one coverage byte a pixel, row after row, for a grid whose size is fixed when it is built.
 * Glyph surfaces and other masks are laid on it by taking the larger byte, cut to the part that
 * overlaps, so pieces may hang over an edge. Blurring leaves the mask as it is and returns a new
 * one of the same size, made by alternating sideways and up-and-down passes.
 */
#include "platform/sdl/AlphaMask.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace engine::sdl {

AlphaMask::AlphaMask(int width, int height) : width_(width), height_(height), alpha_(static_cast<std::size_t>(width) * height, 0) {}

void AlphaMask::mergeSurface(SDL_Surface* surface, int x, int y)
{
    if (surface == nullptr) {
        return;
    }
    // SDL_ttf's blended text comes as ARGB already; anything else is converted.
    SDL_Surface* argb = surface;
    // The given surface is freed here even when the conversion fails, so the caller must not touch
    // it after the call in any case.
    if (surface->format->format != SDL_PIXELFORMAT_ARGB8888) {
        argb = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_ARGB8888, 0);
        SDL_FreeSurface(surface);
    }
    if (argb == nullptr) {
        return;
    }
    SDL_LockSurface(argb);
    // The columns of the surface that land on the mask. With a mask 10 wide, a surface 8 wide and
    // x = -3, columns 3 to 7 are read and land on mask columns 0 to 4.
    const int firstColumn = std::max(0, -x);
    const int lastColumn = std::min(argb->w, width_ - x);
    for (int row = std::max(0, -y); row < std::min(argb->h, height_ - y); ++row) {
        // The pitch counts bytes and may include padding, so the row is found on a byte pointer
        // before it is read as 32-bit pixels.
        const auto* from = reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(argb->pixels) + row * argb->pitch);
        std::uint8_t* to = alpha_.data() + static_cast<std::ptrdiff_t>(y + row) * width_ + x;
        for (int column = firstColumn; column < lastColumn; ++column) {
            // In ARGB8888 the alpha is the top byte of the pixel value; the colour is ignored.
            to[column] = std::max(to[column], static_cast<std::uint8_t>(from[column] >> 24));
        }
    }
    SDL_UnlockSurface(argb);
    SDL_FreeSurface(argb);
}

std::uint8_t AlphaMask::at(int x, int y) const
{
    // Outside the mask reads as clear, so callers may probe past the edges.
    if (x < 0 || y < 0 || x >= width_ || y >= height_) {
        return 0;
    }
    return alpha_[static_cast<std::size_t>(y) * width_ + x];
}

AlphaMask AlphaMask::placedOn(int width, int height, int x, int y) const
{
    AlphaMask out(width, height);
    out.merge(*this, x, y);
    return out;
}

void AlphaMask::merge(const AlphaMask& piece, int x, int y)
{
    const int firstColumn = std::max(0, -x);
    const int lastColumn = std::min(piece.width_, width_ - x);
    // The column test belongs to the loop condition because a piece wholly to one side would
    // otherwise give std::transform a range that ends before it starts.
    for (int row = std::max(0, -y); row < std::min(piece.height_, height_ - y) && firstColumn < lastColumn; ++row) {
        const auto from = piece.alpha_.begin() + static_cast<std::ptrdiff_t>(row) * piece.width_;
        const auto to = alpha_.begin() + static_cast<std::ptrdiff_t>(y + row) * width_ + x + firstColumn;
        std::transform(from + firstColumn, from + lastColumn, to, to,
                       [](std::uint8_t a, std::uint8_t b) { return std::max(a, b); });
    }
}

AlphaMask AlphaMask::blurred(int radius) const
{
    if (radius <= 0 || empty()) {
        return *this;
    }
    // Two passes in each direction add up their reach: a radius of 6 gives 3 a pass and spreads
    // coverage by up to 6 pixels. The result does not grow, so what spreads past the edge is lost
    // unless the mask was first placed on a larger one.
    const int half = std::max(radius / 2, 1);
    return blurredOnce(half, true).blurredOnce(half, false).blurredOnce(half, true).blurredOnce(half, false);
}

// A box blur by running sums, the pixels outside the mask counting as clear. Both
// directions walk the mask row by row (the vertical one keeps a sum per column), so
// the memory is read in order: a shadowed label's blur was most of its rendering.
AlphaMask AlphaMask::blurredOnce(int radius, bool horizontal) const
{
    AlphaMask out(width_, height_);
    const int span = 2 * radius + 1;
    // sum / span for every sum a window can hold, so the inner loops do not divide.
    std::vector<std::uint8_t> mean(static_cast<std::size_t>(255 * span + 1));
    // For a radius of 2 the span is 5 and the largest sum 1275, which maps to 255.
    for (std::size_t sum = 0; sum < mean.size(); ++sum) {
        mean[sum] = static_cast<std::uint8_t>(sum / static_cast<std::size_t>(span));
    }
    if (horizontal) {
        for (int y = 0; y < height_; ++y) {
            const std::uint8_t* row = alpha_.data() + static_cast<std::size_t>(y) * width_;
            std::uint8_t* to = out.alpha_.data() + static_cast<std::size_t>(y) * width_;
            const auto value = [&](int x) { return x >= 0 && x < width_ ? row[x] : 0; };
            int sum = 0;
            // The window around column 0; its left half lies outside and adds nothing.
            for (int x = 0; x <= radius && x < width_; ++x) {
                sum += row[x];
            }
            for (int x = 0; x < width_; ++x) {
                to[x] = mean[static_cast<std::size_t>(sum)];
                // Slides the window one pixel on: the column entering at the right is added and
                // the one leaving at the left taken off.
                sum += value(x + radius + 1) - value(x - radius);
            }
        }
        return out;
    }
    std::vector<int> sums(static_cast<std::size_t>(width_), 0);
    const auto addRow = [&](int y, int sign) {
        if (y < 0 || y >= height_) {
            return;
        }
        const std::uint8_t* row = alpha_.data() + static_cast<std::size_t>(y) * width_;
        for (int x = 0; x < width_; ++x) {
            sums[static_cast<std::size_t>(x)] += sign * row[x];
        }
    };
    // The windows around row 0. addRow skips rows outside the mask, so a mask shorter than the
    // radius needs no special case.
    for (int y = 0; y <= radius; ++y) {
        addRow(y, 1);
    }
    for (int y = 0; y < height_; ++y) {
        std::uint8_t* to = out.alpha_.data() + static_cast<std::size_t>(y) * width_;
        for (int x = 0; x < width_; ++x) {
            to[x] = mean[static_cast<std::size_t>(sums[static_cast<std::size_t>(x)])];
        }
        addRow(y + radius + 1, 1);
        addRow(y - radius, -1);
    }
    return out;
}

}  // namespace engine::sdl
