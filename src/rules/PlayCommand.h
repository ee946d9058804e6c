#pragma once

// What the player asks of a game in one frame, whoever plays: the keys, the
// touches, a gamepad, the autoplayer (or a recorded game played back) all come down
// to this one value, and the session alone decides what of it the rules allow
// (GameSession::play). A frame takes its parts in this order: the moves, a catch,
// a shot, the slide, the power move. A plain value, cheap to copy and compare, so
// it can be recorded frame by frame.
struct PlayCommand {
    int move = 0;             // columns to step, to the left below zero, one at a time
    bool catchBlock = false;  // catch from the player's column
    bool shoot = false;       // shoot the newest caught block into the player's column
    bool slide = false;       // hold the slide this frame
    bool power = false;       // the power move (the session refuses it below a full gauge)
    bool pause = false;       // the pause dialog: the scene's to open, at once

    // A second player's asks added to the first's (the autoplayer's to the keys').
    PlayCommand& operator+=(const PlayCommand& other);
    bool operator==(const PlayCommand&) const = default;
};
