#pragma once

#include "records/PlayData.h"

// The lifetime totals: one play record summing every finished game, under
// "CUMULATIVE". It is the authority for the player's experience.
class CumulativeData {
public:
    // On false the record is untouched.
    static bool Load(PlayData& record);
    static bool Save(const PlayData& record);
    // Adds a finished game to the totals and stores them; missing or damaged totals
    // start again from this game. The result is the store's.
    static bool Add(const PlayData& game);
    static bool Exists();
    static bool Init();
};
