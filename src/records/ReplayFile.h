#pragma once

#include <string>

#include "records/ReplayData.h"

// A replay on disk. Saving is all or nothing: the bytes go to a temporary file
// beside the target, synced, then renamed over it and the folder synced, so a crash
// leaves the old file or the new one, never a torn one. Loading reads at most
// MaxBytes and hands the bytes to ReplayData::read.
class ReplayFile {
public:
    // Far beyond a day-long game (a few hundred kilobytes).
    static constexpr long MaxBytes = 16L << 20;

    static bool Save(const std::string& path, const ReplayData& replay);
    // On false `why` says in a few words why the file is no replay.
    static bool Load(const std::string& path, ReplayData& out, std::string& why);
};
