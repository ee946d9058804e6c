#include "platform/sdl/WindowView.h"

#include <SDL_image.h>

#include "platform/host/AssetResolver.h"
#include "platform/base/Device.h"
#include "platform/sdl/SdlRuntime.h"
#include "platform/sdl/SurfacePixels.h"
#include "platform/sdl/WindowManager.h"

namespace engine::sdl {

std::unique_ptr<WindowView> WindowView::open(const std::string& title, const WindowPlacement& placement,
                                             const std::string& icon)
{
    // Fullscreen comes after the window is made and before it shows: whether a
    // window manager will see to it can only be asked of a window, and a manager
    // reads a window's fullscreen wish when the window first shows.
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                          placement.width, placement.height,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
    if (window == nullptr) {
        Device::log("Cannot open a window: %s", SDL_GetError());
        return nullptr;
    }
    std::unique_ptr<WindowView> view(new WindowView(window, placement));
    if (!icon.empty()) {
        view->showIcon(icon);
    }
    if (placement.fullscreen) {
        view->setFullscreen(true);
    }
    SDL_ShowWindow(window);
    view->x11_ = X11Presenter::open(window);
    return view;
}

WindowView::WindowView(SDL_Window* window, const WindowPlacement& placement)
    : window_(window), windowedWidth_(placement.width), windowedHeight_(placement.height)
{
}

void WindowView::showIcon(const std::string& icon)
{
    const std::string path = AssetResolver::asset(icon);
    // The order of the tests matters: a file is loaded only once image support has started and the
    // asset was found.
    SDL_Surface* picture = SdlRuntime::startImages() && !path.empty() ? IMG_Load(path.c_str()) : nullptr;
    if (picture == nullptr) {
        Device::log("Cannot show the window icon %s: %s", icon.c_str(), path.empty() ? "no such asset" : IMG_GetError());
        return;
    }
    SDL_SetWindowIcon(window_, picture);
    // SDL keeps its own copy of the icon, so the picture can be freed at once.
    SDL_FreeSurface(picture);
}

WindowView::~WindowView()
{
    // Our pixels leave the server before the window they were shown in.
    x11_.reset();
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

// The window's pixels have to be asked for every frame: a resize replaces them.
// Our own shared ones that cannot be had at a new size leave SDL's surface to it.
SDL_Surface* WindowView::screen()
{
    if (x11_) {
        int width = 0;
        int height = 0;
        SDL_GetWindowSizeInPixels(window_, &width, &height);
        if (SDL_Surface* shared = x11_->pixels(width, height)) {
            return shared;
        }
        x11_.reset();
    }
    return SDL_GetWindowSurface(window_);
}

// The frame is drawn straight into the window's pixels where they allow (FramePresenter).
Canvas& WindowView::beginFrame()
{
    return presenter_.begin(screen());
}

Canvas* WindowView::beginOnLastFrame()
{
    return presenter_.beginOnLast(screen());
}

// Only the rectangles drawn again go to the X server.
void WindowView::endFrame()
{
    presenter_.finish();
    SDL_Surface* shown = x11_ ? x11_->current() : SDL_GetWindowSurface(window_);
    if (shown == nullptr) {
        return;
    }
    const std::vector<SDL_Rect>& written = presenter_.presentTo(shown, true);
    if (x11_) {
        x11_->present(written);
    } else {
        SDL_UpdateWindowSurfaceRects(window_, written.data(), static_cast<int>(written.size()));
    }
}

Vec2 WindowView::pointsToPixels(float x, float y) const
{
    int points = 0;
    int pointsHigh = 0;
    SDL_GetWindowSize(window_, &points, &pointsHigh);
    const Size pixels = frameSize();
    // A window 800 points wide with 1600 pixels gives a factor of 2, so x = 100 becomes 200. A
    // zero size falls back to 1 rather than dividing by zero.
    const float sx = points > 0 ? pixels.width / static_cast<float>(points) : 1.0f;
    const float sy = pointsHigh > 0 ? pixels.height / static_cast<float>(pointsHigh) : 1.0f;
    return {x * sx, y * sy};
}

Image WindowView::pixels() const
{
    return surfacePixels(x11_ ? x11_->current() : SDL_GetWindowSurface(window_));
}

bool WindowView::fullscreen() const
{
    return coversScreen_ ||
           (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) == SDL_WINDOW_FULLSCREEN_DESKTOP;
}

void WindowView::toggleFullscreen()
{
    setFullscreen(!fullscreen());
}

// The desktop's own resolution, not a mode change: switching is instant and the
// other screens stay as they are. Leaving it gives the window its old size back
// (not every video driver does that by itself).
void WindowView::setFullscreen(const bool fullscreen)
{
    if (fullscreen == this->fullscreen()) {
        return;
    }
    if (fullscreen) {
        SDL_GetWindowSize(window_, &windowedWidth_, &windowedHeight_);
        SDL_GetWindowPosition(window_, &windowedX_, &windowedY_);
    }
    if (coversScreen_ || (fullscreen && !hasWindowManager(window_))) {
        coverScreen(fullscreen);
        return;
    }
    if (SDL_SetWindowFullscreen(window_, fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0) {
        Device::log("Cannot switch the window %s fullscreen: %s", fullscreen ? "to" : "out of", SDL_GetError());
    } else if (!fullscreen) {
        SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
    }
}

// SDL's fullscreen asks the window manager, and with none the window kept its size
// while SDL drew a screen-sized frame into it: black, or a slice of the game. The
// X server moves and sizes a window itself when nobody manages it.
void WindowView::coverScreen(const bool cover)
{
    if (cover) {
        SDL_Rect bounds;
        const int display = SDL_GetWindowDisplayIndex(window_);
        if (display < 0 || SDL_GetDisplayBounds(display, &bounds) != 0) {
            Device::log("Cannot switch the window to fullscreen: %s", SDL_GetError());
            return;
        }
        SDL_SetWindowBordered(window_, SDL_FALSE);
        SDL_SetWindowPosition(window_, bounds.x, bounds.y);
        SDL_SetWindowSize(window_, bounds.w, bounds.h);
    } else {
        SDL_SetWindowBordered(window_, SDL_TRUE);
        SDL_SetWindowSize(window_, windowedWidth_, windowedHeight_);
        SDL_SetWindowPosition(window_, windowedX_, windowedY_);
    }
    coversScreen_ = cover;
}

WindowPlacement WindowView::placement() const
{
    WindowPlacement placement{windowedWidth_, windowedHeight_, fullscreen()};
    // As a window it may have been resized since the stored size was taken, so the live size
    // replaces it.
    if (!placement.fullscreen) {
        SDL_GetWindowSize(window_, &placement.width, &placement.height);
    }
    return placement;
}

}  // namespace engine::sdl
