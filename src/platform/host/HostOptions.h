#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/host/FrameReport.h"

namespace engine {

class InputScript;

// How the host runs the game: window options and the testing aids shared by the
// windowed and the headless run.
struct HostOptions {
    // Window size = design size × scale (in screen points); unset: as the player
    // left it last time, or half the design size the first time.
    std::optional<float> scale;
    // true: fullscreen; false: a window; unset: as the player left it.
    std::optional<bool> fullscreen;
    std::string icon;          // asset shown as the window's icon ("" = none)
    long frames = 0;           // stop after this many frames; 0 = until the game ends
    const InputScript* script = nullptr;
    std::string screenshot;    // PNG of the last frame, written at exit
    std::string audioOut;      // headless: the mixed sound of every frame, as a WAV
    bool fullRedraw = false;   // every frame drawn whole (FrameDrawer's tracking off)
    // Headless: every frame drawn where it changed and checked against the whole
    // frame; the run fails at the first that differs.
    bool checkDamage = false;
    // Called after every windowed frame (the player's-view benchmark); may be empty.
    std::function<void(const FrameReport&)> onFrame;
};

}  // namespace engine
