#include "platform/sdl/OffscreenView.h"

#include "platform/sdl/FrameStart.h"

namespace engine::sdl {

OffscreenView::OffscreenView(int width, int height) : target_(width, height) {}

Size OffscreenView::frameSize() const
{
    return {static_cast<float>(target_.width()), static_cast<float>(target_.height())};
}

Canvas& OffscreenView::beginFrame()
{
    return beginDirectorFrame(target_.canvas());
}

void OffscreenView::endFrame()
{
    target_.canvas().finish();
}

}  // namespace engine::sdl
