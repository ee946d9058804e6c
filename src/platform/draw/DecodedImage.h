// The source of this header is in platform/sdl/ (DecodedImage.cpp), the backend that implements it.
#pragma once

#include <cstddef>
#include <memory>
#include <string>

namespace engine {

class Texture;

// The pixels of an image file ("block.webp") read and converted for drawing, before
// a texture holds them. Reading touches only the file and memory, so any thread may
// do it; the texture is made on the main thread, which owns every reference count.
// A file that cannot be read keeps the reason, and the log says it when the picture
// is made a texture: a picture read ahead fails at the same moment, with the same
// line, as one read when it is drawn.
class DecodedImage {
public:
    // Readies the image formats; on the main thread, before any read on another.
    static void prepare();
    // The pixels of a file of the assets (PNG, WebP), or the reason there are none.
    static DecodedImage read(const std::string& file);
    // Frees what reads left with the calling thread (the backend keeps an error
    // message a thread); a thread of our own that read calls it as it ends.
    static void endThread();

    DecodedImage();
    ~DecodedImage();
    DecodedImage(DecodedImage&& other) noexcept;
    DecodedImage& operator=(DecodedImage&& other) noexcept;

    // The memory the pixels take; 0 when there are none.
    std::size_t bytes() const;
    // A texture of these pixels, which it takes over; null, with the reason logged,
    // when the file could not be read.
    Texture* toTexture(const std::string& file);

private:
    struct Pixels;  // the backend's surface (platform/sdl/)

    std::unique_ptr<Pixels> pixels_;
    std::string error_;
};

}  // namespace engine
