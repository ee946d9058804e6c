#pragma once

#include <string>

namespace engine::sdl {

// Brings SDL's parts up on first use and down once at the end, so a test can make
// labels without opening a window and the host shuts everything in order.
class SdlRuntime {
public:
    static bool startText();
    static bool startImages();
    // The video subsystem, for a window; false without a display, with the reason
    // logged, or handed to `why` when the caller says it itself.
    static bool startVideo(std::string* why = nullptr);
    static bool videoStarted();
    // Shuts every started part down; the fonts must be closed first
    // (TextRenderer::clear), as TTF_Quit leaves them dangling.
    static void stop();
};

}  // namespace engine::sdl
