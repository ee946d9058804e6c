#include "platform/draw/DecodedImage.h"

#include <SDL.h>
#include <SDL_image.h>

#include <mutex>
#include <utility>

#include "platform/host/AssetResolver.h"
#include "platform/base/Device.h"
#include "platform/sdl/SdlRuntime.h"
#include "platform/sdl/TextureBackend.h"

namespace engine {

struct DecodedImage::Pixels {
    explicit Pixels(SDL_Surface* argb) : surface(argb) {}
    ~Pixels() { SDL_FreeSurface(surface); }
    Pixels(const Pixels&) = delete;
    Pixels& operator=(const Pixels&) = delete;

    SDL_Surface* surface = nullptr;
};

// SDL shares one pixel format object a format among all surfaces, counted under a
// spin lock of its own. The formats a read goes through (the decoders' RGBA and RGB,
// our ARGB) are made here once, on the main thread, and kept: the reading thread
// never frees one that the main thread made, the formats are not made again for
// every picture, and ThreadSanitizer, which cannot see inside SDL's lock, has no such
// free to report.
void DecodedImage::prepare()
{
    static std::once_flag formatsKept;
    std::call_once(formatsKept, [] {
        for (const Uint32 format : {SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB24, SDL_PIXELFORMAT_ARGB8888}) {
            SDL_AllocFormat(format);
        }
    });
    sdl::SdlRuntime::startImages();
}

DecodedImage DecodedImage::read(const std::string& file)
{
    DecodedImage image;
    const std::string path = AssetResolver::asset(file);
    if (path.empty()) {
        image.error_ = "Image not found: " + file;
        return image;
    }
    SDL_Surface* loaded = IMG_Load(path.c_str());
    if (loaded == nullptr) {
        image.error_ = "Cannot read image " + path + ": " + IMG_GetError();
        return image;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(loaded);
    if (argb != nullptr) {
        image.pixels_ = std::make_unique<Pixels>(argb);
    }
    return image;
}

void DecodedImage::endThread()
{
    SDL_TLSCleanup();
}

DecodedImage::DecodedImage() = default;

DecodedImage::~DecodedImage() = default;

DecodedImage::DecodedImage(DecodedImage&& other) noexcept = default;

DecodedImage& DecodedImage::operator=(DecodedImage&& other) noexcept = default;

std::size_t DecodedImage::bytes() const
{
    if (pixels_ == nullptr) {
        return 0;
    }
    return static_cast<std::size_t>(pixels_->surface->pitch) * static_cast<std::size_t>(pixels_->surface->h);
}

Texture* DecodedImage::toTexture(const std::string& file)
{
    if (pixels_ == nullptr) {
        if (!error_.empty()) {
            Device::log("%s", error_.c_str());
        }
        return nullptr;
    }
    SDL_Surface* const argb = std::exchange(pixels_->surface, nullptr);
    pixels_.reset();
    return engine::create<Texture>(std::make_unique<Texture::Backend>(argb), file);
}

}  // namespace engine
