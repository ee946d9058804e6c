#pragma once

#include <string>

namespace engine {

class InputScript;

// How the host runs the game: window options and the testing aids shared by the
// windowed and the headless run.
struct HostOptions {
    float scale = 0.5f;        // window size = design size × scale (in screen points)
    bool fullscreen = false;
    long frames = 0;           // stop after this many frames; 0 = until the game ends
    const InputScript* script = nullptr;
    std::string screenshot;    // PNG of the last frame, written at exit
    std::string audioOut;      // headless: the mixed sound of every frame, as a WAV
};

}  // namespace engine
