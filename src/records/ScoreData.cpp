/*
 * Keeps the ranking and the history of a mode as separately stored records. Single entries go
 * through a bounds check, a key built from mode, kind and index, and then SaveData with
 * PlayRecordBody for the bytes. Adding a game reads the old entries, rearranges them and writes
 * them back inside one store batch, whose end is told whether every write succeeded.
 */
#include "records/ScoreData.h"

#include <algorithm>
#include <vector>

#include "platform/store/KeyValueStore.h"
#include "records/PlayRecordBody.h"
#include "records/RecordKey.h"
#include "records/SaveData.h"

namespace {

const char* kindWord(ScoreData::ScoreKind kind)
{
    return kind == ScoreData::RANKING ? "RANKING" : "HISTORY";
}

bool setEntry(GameMode mode, ScoreData::ScoreKind kind, std::uint32_t index, const PlayData& record)
{
    // The bound is tested before a key is built, so the cast to int sees 9 at most.
    return index < ScoreData::Entries
        && ScoreData::Save(ScoreData::GetSaveKey(mode, kind, static_cast<int>(index)), record);
}

bool getEntry(GameMode mode, ScoreData::ScoreKind kind, std::uint32_t index, PlayData& record)
{
    return index < ScoreData::Entries
        && ScoreData::Load(ScoreData::GetSaveKey(mode, kind, static_cast<int>(index)), record);
}

// A missing or damaged entry counts as an empty record.
PlayData entryOrEmpty(GameMode mode, ScoreData::ScoreKind kind, std::uint32_t index)
{
    PlayData record;
    if (!getEntry(mode, kind, index, record)) {
        // Clearing is needed because a failed load may already have filled part of the record.
        record.Clear();
    }
    return record;
}

} // namespace

std::string ScoreData::GetSaveKey(GameMode mode, ScoreKind kind, int index)
{
    return RecordKey::modeWord(mode) + "_" + kindWord(kind) + "_" + std::to_string(index);
}

bool ScoreData::Save(const std::string& key, const PlayData& record)
{
    return SaveData::Save(key, PlayRecordBody::write(record));
}

bool ScoreData::Load(const std::string& key, PlayData& record)
{
    Bytes body;
    // The bytes handed on still end with the four checksum bytes. When the first call fails, the
    // second is skipped and `record` is not touched.
    return SaveData::Load(key, body) && PlayRecordBody::read(body, record);
}

bool ScoreData::setRankingData(GameMode mode, std::uint32_t place, const PlayData& record)
{
    return setEntry(mode, RANKING, place, record);
}

bool ScoreData::getRankingData(GameMode mode, std::uint32_t place, PlayData& record)
{
    return getEntry(mode, RANKING, place, record);
}

bool ScoreData::setHistoryData(GameMode mode, std::uint32_t slot, const PlayData& record)
{
    return setEntry(mode, HISTORY, slot, record);
}

bool ScoreData::getHistoryData(GameMode mode, std::uint32_t slot, PlayData& record)
{
    return getEntry(mode, HISTORY, slot, record);
}

bool ScoreData::addRankingData(GameMode mode, const PlayData& record)
{
    engine::KeyValueStore::Batch batch;
    std::vector<PlayData> ranking;
    ranking.reserve(Entries + 1);
    for (std::uint32_t place = 0; place < Entries; ++place) {
        ranking.push_back(entryOrEmpty(mode, RANKING, place));
    }
    ranking.push_back(record);
    // The new game was appended last and the comparison is strict, so equal scores keep it behind
    // the older ones: 300 entering 500, 300, 300, 100 lands at place 3. Of the eleven sorted
    // records the last is not written back, which may be the new one.
    std::stable_sort(ranking.begin(), ranking.end(),
                     [](const PlayData& a, const PlayData& b) { return a.totalScore > b.totalScore; });
    bool saved = true;
    for (std::uint32_t place = 0; place < Entries; ++place) {
        // After the first failure no further place is written, and the batch ends with false.
        saved = saved && setRankingData(mode, place, ranking[place]);
    }
    return batch.end(saved);
}

bool ScoreData::addHistoryData(GameMode mode, const PlayData& record)
{
    engine::KeyValueStore::Batch batch;
    bool saved = true;
    // Runs from the oldest slot down, so each record is read before its slot is overwritten: 8
    // goes to 9, then 7 to 8, at last 0 to 1. Going upwards would copy slot 0 into all of them.
    // Stopping at 1 also keeps the unsigned `slot - 1` from wrapping.
    for (std::uint32_t slot = Entries - 1; slot > 0; --slot) {
        saved = saved && setHistoryData(mode, slot, entryOrEmpty(mode, HISTORY, slot - 1));
    }
    saved = saved && setHistoryData(mode, 0, record);
    return batch.end(saved);
}

bool ScoreData::Init()
{
    bool erased = true;
    for (const GameMode mode : {GameMode::STANDARD, GameMode::ENDLESS}) {
        for (const ScoreKind kind : {RANKING, HISTORY}) {
            for (std::uint32_t index = 0; index < Entries; ++index) {
                // The erasure stands left of the && so that it is still tried after an earlier key
                // failed; swapped, the first failure would leave the remaining keys in place.
                erased = SaveData::Init(GetSaveKey(mode, kind, static_cast<int>(index))) && erased;
            }
        }
    }
    return erased;
}
