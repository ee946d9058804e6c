// The source of this header is in platform/sdl/ (Texture.cpp), the backend that implements it.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/scene/FrameReleasePool.h"
#include "platform/base/Rect.h"
#include "platform/base/Size.h"

namespace engine {

class Image;

// Pixels a sprite or label draws from. Textures are shared: sprites retain theirs,
// the TextureCache keeps loaded images by file name (read through DecodedImage).
class Texture : public RefCounted {
public:
    struct Backend;  // the backend's copy of the pixels (platform/sdl/)

    static Texture* fromImage(const Image& image);

    // Size in image pixels.
    Size size() const;
    // The smallest rectangle of whole pixels inside `texels` (image pixels from the
    // upper-left corner, y down) that holds every pixel of it not wholly transparent;
    // empty when every one is.
    Rect visibleBounds(const Rect& texels) const;
    const std::string& file() const { return file_; }
    Backend& backend() const { return *backend_; }
    // Never the same for two textures of a run: a frame's drawing is known by the
    // pictures it uses even when a freed texture's address comes back for another.
    std::uint64_t serial() const { return serial_; }

protected:
    Texture();
    ~Texture() override;
    bool init(std::unique_ptr<Backend> backend, const std::string& file);
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    std::unique_ptr<Backend> backend_;
    std::string file_;
    std::uint64_t serial_;
};

}  // namespace engine
