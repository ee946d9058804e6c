#pragma once

#include "platform/sdl/SdlCanvas.h"

namespace engine::sdl {

// Starts a frame on a canvas with the director's current viewport and design size.
SdlCanvas& beginDirectorFrame(SdlCanvas& canvas);

}  // namespace engine::sdl
