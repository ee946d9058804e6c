#include "platform/sdl/OffscreenView.h"

#include "platform/sdl/SurfacePixels.h"

namespace engine::sdl {

OffscreenView::OffscreenView(int width, int height)
    : output_(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888))
{
}

OffscreenView::~OffscreenView()
{
    SDL_FreeSurface(output_);
}

Size OffscreenView::frameSize() const
{
    return {static_cast<float>(output_->w), static_cast<float>(output_->h)};
}

Canvas& OffscreenView::beginFrame()
{
    return presenter_.begin(nullptr);
}

Canvas* OffscreenView::beginOnLastFrame()
{
    return presenter_.beginOnLast(nullptr);
}

void OffscreenView::endFrame()
{
    presenter_.finish();
    presented_ = false;
}

// Laid out only when someone looks: a headless run draws many more frames than it
// keeps.
Image OffscreenView::pixels()
{
    if (!presented_) {
        presenter_.presentTo(output_, false);
        presented_ = true;
    }
    return surfacePixels(output_);
}

}  // namespace engine::sdl
