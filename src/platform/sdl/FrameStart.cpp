/*
 * Rounds the viewport's position and size to whole pixels, each on its own, and begins the canvas
 * with that rectangle and the design size, returning the same canvas.
 */
#include "platform/sdl/FrameStart.h"

#include <cmath>

#include "platform/Director.h"

namespace engine::sdl {

SdlCanvas& beginDirectorFrame(SdlCanvas& canvas)
{
    const Director& director = Director::instance();
    const Rect viewport = director.viewport();
    canvas.begin({static_cast<int>(std::lround(viewport.x)), static_cast<int>(std::lround(viewport.y)),
                  static_cast<int>(std::lround(viewport.width)), static_cast<int>(std::lround(viewport.height))},
                 director.designSize());
    return canvas;
}

}  // namespace engine::sdl
