#pragma once

#include <string>
#include <vector>

// One screen of the player's-view run: how long it is watched and what the player
// does on it (frame offsets from the screen's start, in the host's script language).
struct PlayerScreen {
    struct Cue {
        long offset;
        std::string event;
    };

    std::string name;
    long frames;
    std::vector<Cue> cues;
    // When the screen's picture is taken: its last frame, unless the screen ends by
    // leaving what it shows (a dialog closed, a page left).
    long shotAt = -1;
};
