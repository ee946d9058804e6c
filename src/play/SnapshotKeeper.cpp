/*
 * Decides when the snapshot of the running game is due, writes it, and reports a failing store
 * without repeating itself.
 */
#include "play/SnapshotKeeper.h"

#include "platform/base/Device.h"
#include "platform/store/KeyValueStore.h"
#include "play/DailyGame.h"

bool SnapshotKeeper::keepNow(const GameSession& game)
{
    const bool kept = DailyGame::saveSnapshot(game.snapshot());
    // Reset even when the write failed, so the next try waits for a new line or a full interval.
    framesSinceKept_ = 0;
    linesPushed_ = game.linesPushed;
    if (!kept && kept_) {
        engine::Device::log("The game in play cannot be kept in %s",
                            engine::KeyValueStore::getInstance().getFilePath().c_str());
    }
    if (!kept && !failureShown_) {
        failureToShow_ = true;
    }
    kept_ = kept;
    return kept;
}

bool SnapshotKeeper::due(const GameSession& game)
{
    // The counter rises on each call, so call this once per played frame.
    return ++framesSinceKept_ >= intervalFrames || game.linesPushed != linesPushed_;
}

bool SnapshotKeeper::takeFailureToShow()
{
    if (!failureToShow_) {
        return false;
    }
    failureToShow_ = false;
    failureShown_ = true;
    return true;
}
