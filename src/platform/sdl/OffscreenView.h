#pragma once

#include <SDL.h>

#include "platform/draw/Image.h"
#include "platform/draw/View.h"
#include "platform/sdl/FramePresenter.h"

namespace engine::sdl {

// The headless view: frames land in memory only, in an output of the given size.
class OffscreenView : public View {
public:
    OffscreenView(int width, int height);
    ~OffscreenView() override;
    OffscreenView(const OffscreenView&) = delete;
    OffscreenView& operator=(const OffscreenView&) = delete;

    Size frameSize() const override;
    void setTitle(const std::string&) override {}
    Canvas& beginFrame() override;
    Canvas* beginOnLastFrame() override;
    void endFrame() override;
    Image pixels();

private:
    SDL_Surface* output_;
    FramePresenter presenter_;
    bool presented_ = false;
};

}  // namespace engine::sdl
