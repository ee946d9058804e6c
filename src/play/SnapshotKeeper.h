#pragma once

#include "play/GameSession.h"
#include "rules/Global.h"

// Keeps the snapshot of the game in play current while it is played, so that a
// crash, a kill or a power cut takes at most a few seconds of it: written as play
// starts or resumes, after every new line, and at least every five seconds of play
// on the frame clock (a paused game's frames do not run, so they do not count).
// Each write is the store's one all-or-nothing commit: a kill in the middle of one
// leaves the snapshot before it. A write that fails is said in the log when the
// snapshot stops being kept, and on screen once a game (takeFailureToShow).
class SnapshotKeeper {
public:
    static constexpr int intervalFrames = 5 * Global::FPS;

    // Writes the snapshot now; whether it landed.
    bool keepNow(const GameSession& game);
    // After a frame of play: whether the snapshot is due, because a new line came in
    // or the interval is up (keepNow writes it).
    bool due(const GameSession& game);
    // True once, after the first write of this game that failed.
    bool takeFailureToShow();

private:
    int framesSinceKept_ = 0;
    int linesPushed_ = 0;
    bool kept_ = true;
    bool failureToShow_ = false;
    bool failureShown_ = false;
};
