#pragma once

#include <cstdint>
#include <string>

#include "records/ReplayData.h"

// The daily challenge's replays, apart from the rankings' shelf (whose pruning keeps
// only what the rankings and histories name): the replay in progress beside the daily
// snapshot, replays/DAILY_SUSPEND.qrp, and for each day in the daily records the
// replay of its best game, replays/daily/quillamo-daily-YYYY-MM-DD.replay. A day that
// leaves the daily records takes its replay with it.
class DailyReplays {
public:
    // "quillamo-daily-2027-01-01.replay": the name a day's replay has everywhere.
    static std::string fileName(std::int32_t day);
    // Empty while the store keeps nothing.
    static std::string inProgressPath();
    static std::string bestPath(std::int32_t day);

    // The daily game's replay in progress, as the rankings' shelf keeps the others'.
    static bool keepInProgress(const ReplayData& replay);
    static bool loadInProgress(ReplayData& replay);
    static void dropInProgress();

    // A finished daily game: kept as its day's replay when it scored at least the
    // day's best in the daily records (so after they took the game in), then the
    // folder is pruned to the days those records hold.
    static bool keepFinished(std::int32_t day, const ReplayData& replay);

    // Where an exported replay goes for the player to find and send: the home folder
    // ($HOME), else the daily folder itself.
    static std::string exportFolder();
    // Copies the day's replay into `folder` under fileName(day); the path written,
    // or empty when the day has no replay or the copy failed.
    static std::string exportTo(std::int32_t day, const std::string& folder);
};
