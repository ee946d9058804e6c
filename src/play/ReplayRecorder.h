#pragma once

#include "records/ReplayData.h"
#include "records/SuspendData.h"

class GameSession;

// Keeps the replay of the game being played. The game scene tells it of the start,
// every frame, each snapshot and resume, and the end; it keeps the replay in
// progress beside the snapshot, so that a game quit and resumed still has one
// replay from its first frame, and the finished one on the replays' shelf (a daily
// game's go to the daily folder instead, see DailyGame).
class ReplayRecorder {
public:
    void startNew(const GameSession& session);
    // A resumed game goes on in the replay kept with its snapshot when that replay
    // was kept with this very snapshot; else (no replay, another one) its replay
    // starts at the snapshot.
    void resume(const GameSession& session, const SuspendData::State& resumedFrom);
    // Every frame from the game's start to the one that ends it.
    void addFrame(const GameSession& session);
    // With the snapshot: the replay so far, and the snapshot the next part will
    // resume from.
    void keepInProgress(const GameSession& session) const;
    // Once the game's end has settled its record.
    void finish(const GameSession& session);

    const ReplayData& replay() const { return replay_; }

private:
    ReplayData replay_;
};
