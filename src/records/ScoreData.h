#pragma once

#include <cstdint>
#include <string>

#include "condition/GameMode.h"
#include "records/PlayData.h"

// The ten best games (ranking) and the ten latest games (history) of the standard
// and the endless mode, one play record per key. Nothing is kept in memory.
class ScoreData {
public:
    enum ScoreKind { RANKING = 0, HISTORY = 1 };
    // Places of a ranking and slots of a history, 0 first (the best, the newest).
    static constexpr std::uint32_t Entries = 10;

    // "%s_%s_%d": mode word, "RANKING" or "HISTORY", index.
    static std::string GetSaveKey(GameMode mode, ScoreKind kind, int index);

    static bool Save(const std::string& key, const PlayData& record);
    // On false the record is untouched when the key is missing or damaged, and
    // holds what was read when the body breaks inside a payload.
    static bool Load(const std::string& key, PlayData& record);

    // A place or slot outside 0 to 9 is no key: false, nothing read or written.
    static bool setRankingData(GameMode mode, std::uint32_t place, const PlayData& record);
    static bool getRankingData(GameMode mode, std::uint32_t place, PlayData& record);
    static bool setHistoryData(GameMode mode, std::uint32_t slot, const PlayData& record);
    static bool getHistoryData(GameMode mode, std::uint32_t slot, PlayData& record);

    // Enters a finished game into the ranking: a stable sort by points, so it must
    // beat place 9 strictly and stays behind every equal score already there. Every
    // place is rewritten; a missing or damaged place comes back empty. The ten
    // places are one batch of the store: true when all of them were stored, and on
    // false (or a crash) the ranking is as it was, never half moved.
    static bool addRankingData(GameMode mode, const PlayData& record);
    // Pushes a finished game onto slot 0; slot 9 falls off. One batch, as above.
    static bool addHistoryData(GameMode mode, const PlayData& record);

    // Erases all forty keys; true when every erasure succeeded.
    static bool Init();
};
