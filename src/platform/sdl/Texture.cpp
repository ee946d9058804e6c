#include "platform/draw/Texture.h"

#include <SDL.h>

#include <atomic>
#include <cstring>

#include "platform/draw/Image.h"
#include "platform/sdl/TextureBackend.h"

namespace engine {

namespace {

bool everyPixelOpaque(SDL_Surface* surface)
{
    SDL_LockSurface(surface);
    bool opaque = true;
    for (int y = 0; y < surface->h && opaque; ++y) {
        const auto* row = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w && opaque; ++x) {
            opaque = (row[x] >> 24) == 0xFF;
        }
    }
    SDL_UnlockSurface(surface);
    return opaque;
}

}  // namespace

Texture::Backend::Backend(SDL_Surface* pixels) : surface(pixels), opaque(pixels != nullptr && everyPixelOpaque(pixels)) {}

Texture::Backend::~Backend()
{
    SDL_FreeSurface(surface);
}

SDL_Texture* Texture::Backend::on(SDL_Renderer* renderer, unsigned rendererGeneration)
{
    return stretches.uploaded(surface, renderer, rendererGeneration);
}

SDL_Surface* Texture::Backend::stretched(const SDL_Rect& source, int width, int height)
{
    return stretches.get(surface, source, width, height);
}

Texture::Texture()
{
    static std::atomic<std::uint64_t> made{0};
    serial_ = ++made;
}

Texture::~Texture() = default;

bool Texture::init(std::unique_ptr<Backend> backend, const std::string& file)
{
    backend_ = std::move(backend);
    file_ = file;
    return backend_ != nullptr && backend_->surface != nullptr;
}

Texture* Texture::fromImage(const Image& image)
{
    if (image.empty()) {
        return nullptr;
    }
    SDL_Surface* rgba = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.bytes().data()),
                                                           image.width(), image.height(), 32, image.width() * 4,
                                                           SDL_PIXELFORMAT_RGBA32);
    if (rgba == nullptr) {
        return nullptr;
    }
    SDL_Surface* argb = SDL_ConvertSurfaceFormat(rgba, SDL_PIXELFORMAT_ARGB8888, 0);
    SDL_FreeSurface(rgba);
    if (argb == nullptr) {
        return nullptr;
    }
    return engine::create<Texture>(std::make_unique<Backend>(argb), std::string());
}

Size Texture::size() const
{
    return {static_cast<float>(backend_->surface->w), static_cast<float>(backend_->surface->h)};
}

}  // namespace engine
