#pragma once

namespace engine {

// What the windowed host tells a measuring caller after each frame it ran.
struct FrameReport {
    long frame = 0;            // frames run so far, this one included
    double workSeconds = 0.0;  // input, logic, drawing and presenting: the frame without its sleep
};

}  // namespace engine
