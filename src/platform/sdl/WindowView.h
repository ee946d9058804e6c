#pragma once

#include <memory>
#include <string>

#include <SDL.h>

#include "platform/draw/Image.h"
#include "platform/base/Vec2.h"
#include "platform/draw/View.h"
#include "platform/host/WindowPlacement.h"
#include "platform/sdl/FramePresenter.h"
#include "platform/sdl/X11Presenter.h"

namespace engine::sdl {

// The desktop window: resizable, high-DPI aware, switchable between a window and
// the whole screen. Its frames are drawn like the headless view's (FramePresenter),
// letterboxed, straight into the window's pixels where they allow it. On an X
// server those pixels are our own shared ones (X11Presenter), which go to the
// server without waiting on it; elsewhere they are SDL's window surface.
class WindowView : public View {
public:
    // Null, with the reason logged, when no window can be opened. `icon` is the
    // asset the window shows as its icon ("" = none; a missing one is logged).
    static std::unique_ptr<WindowView> open(const std::string& title, const WindowPlacement& placement,
                                            const std::string& icon = "");
    ~WindowView() override;

    Size frameSize() const override;
    void setTitle(const std::string& title) override;
    Canvas& beginFrame() override;
    Canvas* beginOnLastFrame() override;
    void endFrame() override;

    // A window position (screen points, as SDL's mouse events give them) in pixels.
    Vec2 pointsToPixels(float x, float y) const;
    Image pixels() const;
    SDL_Window* sdlWindow() const { return window_; }

    void toggleFullscreen();
    void setFullscreen(bool fullscreen);
    bool fullscreen() const;
    // The window as it is now; fullscreen, with the size it has as a window.
    WindowPlacement placement() const;

private:
    WindowView(SDL_Window* window, const WindowPlacement& placement);

    void showIcon(const std::string& icon);
    void coverScreen(bool cover);
    // The pixels the frame is drawn into and presented from.
    SDL_Surface* screen();

    SDL_Window* window_;
    // Screen points of the window while it is not fullscreen, and where it stood.
    int windowedWidth_;
    int windowedHeight_;
    int windowedX_ = SDL_WINDOWPOS_CENTERED;
    int windowedY_ = SDL_WINDOWPOS_CENTERED;
    // Fullscreen without a window manager: the window itself spans the display.
    bool coversScreen_ = false;
    FramePresenter presenter_;
    std::unique_ptr<X11Presenter> x11_;
};

}  // namespace engine::sdl
