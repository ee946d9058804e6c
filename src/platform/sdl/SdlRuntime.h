#pragma once

namespace engine::sdl {

// Brings SDL's parts up on first use and down once at the end, so a test can make
// labels without opening a window and the host shuts everything in order.
class SdlRuntime {
public:
    static bool startText();
    static bool startImages();
    // The video subsystem, for a window; false (with the reason logged) without a display.
    static bool startVideo();
    static bool videoStarted();
    // Closes fonts and shuts every started part down.
    static void stop();
};

}  // namespace engine::sdl
