#include "platform/sdl/WindowView.h"

#include <cmath>

#include "platform/Device.h"
#include "platform/Director.h"
#include "platform/sdl/SurfacePixels.h"

namespace engine::sdl {

std::unique_ptr<WindowView> WindowView::open(const std::string& title, const HostOptions& options)
{
    const Size design = Director::instance().designSize();
    const int width = std::max(1, static_cast<int>(std::lround(design.width * options.scale)));
    const int height = std::max(1, static_cast<int>(std::lround(design.height * options.scale)));
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) {
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    }
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (window == nullptr) {
        Device::log("Cannot open a window: %s", SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<WindowView>(new WindowView(window));
}

WindowView::WindowView(SDL_Window* window) : window_(window) {}

WindowView::~WindowView()
{
    SDL_DestroyWindow(window_);
}

Size WindowView::frameSize() const
{
    int width = 0;
    int height = 0;
    SDL_GetWindowSizeInPixels(window_, &width, &height);
    return {static_cast<float>(width), static_cast<float>(height)};
}

void WindowView::setTitle(const std::string& title)
{
    SDL_SetWindowTitle(window_, title.c_str());
}

Canvas& WindowView::beginFrame()
{
    return presenter_.begin();
}

// The window surface has to be asked for every frame: a resize replaces it.
void WindowView::endFrame()
{
    presenter_.finish();
    SDL_Surface* screen = SDL_GetWindowSurface(window_);
    if (screen != nullptr) {
        presenter_.presentTo(screen);
        SDL_UpdateWindowSurface(window_);
    }
}

Vec2 WindowView::pointsToPixels(float x, float y) const
{
    int points = 0;
    int pointsHigh = 0;
    SDL_GetWindowSize(window_, &points, &pointsHigh);
    const Size pixels = frameSize();
    const float sx = points > 0 ? pixels.width / static_cast<float>(points) : 1.0f;
    const float sy = pointsHigh > 0 ? pixels.height / static_cast<float>(pointsHigh) : 1.0f;
    return {x * sx, y * sy};
}

Image WindowView::pixels() const
{
    return surfacePixels(SDL_GetWindowSurface(window_));
}

}  // namespace engine::sdl
