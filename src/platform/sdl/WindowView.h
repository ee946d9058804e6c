#pragma once

#include <memory>
#include <string>

#include <SDL.h>

#include "platform/HostOptions.h"
#include "platform/Image.h"
#include "platform/Vec2.h"
#include "platform/View.h"
#include "platform/sdl/FramePresenter.h"

namespace engine::sdl {

// The desktop window: resizable and high-DPI aware. Its frames are presented like
// the headless view's (FramePresenter), letterboxed into the window's pixels.
class WindowView : public View {
public:
    // Null, with the reason logged, when no window can be opened.
    static std::unique_ptr<WindowView> open(const std::string& title, const HostOptions& options);
    ~WindowView() override;

    Size frameSize() const override;
    void setTitle(const std::string& title) override;
    Canvas& beginFrame() override;
    void endFrame() override;

    // A window position (screen points, as SDL's mouse events give them) in pixels.
    Vec2 pointsToPixels(float x, float y) const;
    Image pixels() const;

private:
    explicit WindowView(SDL_Window* window);

    SDL_Window* window_;
    FramePresenter presenter_;
};

}  // namespace engine::sdl
