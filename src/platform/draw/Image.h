// The source of this header is in platform/sdl/ (Image.cpp), the backend that implements it.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/Rgba.h"

namespace engine {

// An RGBA picture in memory: a captured frame, or pixels to make a texture from.
// Pixel (0, 0) is the upper-left corner, y down, as in the PNG it is written to.
class Image {
public:
    Image() = default;
    Image(int width, int height);

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return width_ == 0 || height_ == 0; }
    Rgba pixel(int x, int y) const;
    void setPixel(int x, int y, const Rgba& color);
    // Rows top to bottom, 4 bytes per pixel in the order r, g, b, a.
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }
    std::vector<std::uint8_t>& bytes() { return bytes_; }

    bool savePng(const std::string& path) const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<std::uint8_t> bytes_;
};

}  // namespace engine
