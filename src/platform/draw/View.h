#pragma once

#include <string>

#include "platform/base/Size.h"

namespace engine {

class Canvas;

// Where frames go: a window or, headless, an offscreen surface. Made by the
// backends (platform/sdl/); the game only asks the director whether one exists.
class View {
public:
    virtual ~View() = default;

    // Size of the drawable area in real pixels (high-DPI aware).
    virtual Size frameSize() const = 0;
    virtual void setTitle(const std::string& title) = 0;
    // Starts a frame cleared to black, drawn at the size of the director's show-all
    // viewport, never larger than the design resolution (one design unit, one
    // pixel); endFrame lays it into the view's pixels, letterboxed.
    virtual Canvas& beginFrame() = 0;
    // Starts a frame on the last one as it was left, to draw parts of it again
    // (Canvas::onlyInside); null when there is no last frame of the size needed now.
    virtual Canvas* beginOnLastFrame() = 0;
    virtual void endFrame() = 0;
};

}  // namespace engine
