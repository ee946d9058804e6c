#pragma once

#include <cstdint>

#include "records/ReplayData.h"
#include "records/SuspendData.h"

namespace engine {
class Scene;
}
class GameSession;
class PlayData;

// What makes a game of the scene the daily challenge (DailyCondition::isDaily):
// the day's seed for its lines, its snapshot under the daily key, its end in the
// daily records instead of the totals, rankings and history, and its result leading
// back to the daily screen. For an ordinary game each operation does what the scene
// always did.
//
// A daily game earns no experience and counts for no achievement: both are read
// from the lifetime totals, which a daily game leaves alone, and a day's board can
// be played again and again once it is known.
class DailyGame {
public:
    // The seed of a new game's lines: the day's for a daily game, else a fresh draw.
    static std::uint32_t lineSeed();
    // The seed a resumed daily game goes on with. The line generator's state is not
    // part of a snapshot, so it cannot go on where it was; the seed is fixed by the
    // day and the lines of the game so far, so that pausing and resuming at the same
    // point always deals the same lines (a pause cannot redraw the next ones).
    static std::uint32_t resumedSeed(std::int32_t day, std::uint32_t lines);

    // Restores the session from the snapshot of its kind of game, which `state`
    // then holds; false (nothing changed) when there is none or it is damaged. A
    // daily game takes its snapshot's day and the resumed seed.
    static bool resume(GameSession& session, GameMode mode, SuspendData::State& state);
    static bool saveSnapshot(const SuspendData::State& state);
    // The replay in progress beside the snapshot, and the finished replay: an
    // ordinary game's on the rankings' shelf, a daily game's in the daily folder
    // (kept as its day's replay when it is the day's best).
    static bool loadReplayInProgress(GameMode mode, ReplayData& replay);
    static bool keepReplayInProgress(const ReplayData& replay);
    static void keepFinishedReplay(const ReplayData& replay);

    // A finished daily game: one attempt of its day, and its snapshot removed. Runs
    // inside the batch of the game's end.
    static bool recordEnd(const PlayData& playData);
    // Where a finished game's result leads: a daily game back to the daily screen,
    // which shows the day's best, the streak and the calendar with this game
    // counted; an ordinary game home.
    static engine::Scene* createSceneAfterResult();
};
