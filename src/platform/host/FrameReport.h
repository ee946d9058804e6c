#pragma once

#include <chrono>

namespace engine {

// What the windowed host tells a measuring caller after each frame it ran.
struct FrameReport {
    long frame = 0;            // frames run so far, this one included
    double workSeconds = 0.0;  // input, logic, drawing and presenting: the frame without its sleep
    // Writing the script's screenshots after the frame: the measuring's own time,
    // in no frame's work (the clock starts afresh after it, as after a stall).
    double screenshotSeconds = 0.0;
    // When the frame was presented (the player's-view benchmark times keys to it).
    std::chrono::steady_clock::time_point presented;
};

}  // namespace engine
