#pragma once

#include "platform/Image.h"
#include "platform/View.h"
#include "platform/sdl/SurfaceTarget.h"

namespace engine::sdl {

// The headless view: frames drawn into memory only.
class OffscreenView : public View {
public:
    OffscreenView(int width, int height);

    Size frameSize() const override;
    void setTitle(const std::string&) override {}
    Canvas& beginFrame() override;
    void endFrame() override;
    Image pixels() const { return target_.pixels(); }

private:
    SurfaceTarget target_;
};

}  // namespace engine::sdl
