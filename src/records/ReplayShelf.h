#pragma once

#include <string>

#include "condition/GameMode.h"
#include "records/PlayData.h"
#include "records/ReplayData.h"

// The replays/ folder beside the records: the replay of every game that is in a
// ranking or a history, and the replay in progress beside each mode's snapshot.
// A finished game's file is named after its record (the mode and a fingerprint of
// the record's payload), so a ranking or history entry finds its replay without a
// key of its own, and the folder holds at most one file per entry: after each game,
// the files whose record is in no ranking and no history any more go.
class ReplayShelf {
public:
    // Empty while the store keeps nothing (no name, read-only): then nothing is kept.
    static std::string folder();
    // Where the replay of a game that left `record` lies; empty for modes without
    // rankings or without a folder. Two games that left the very same record share
    // the name: their replays end in the same result.
    static std::string pathFor(GameMode mode, const PlayData& record);
    static std::string inProgressPath(GameMode mode);

    // Saves a finished game's replay under its record's name, then prunes.
    static bool keepFinished(const ReplayData& replay);
    static bool keepInProgress(const ReplayData& replay);
    static bool loadInProgress(GameMode mode, ReplayData& replay);
    static void dropInProgress(GameMode mode);
    // Removes every finished replay whose record is in no ranking or history, and
    // what a crash left of a save.
    static void prune();
};
