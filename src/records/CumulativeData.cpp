/*
 * Keeps one running sum of finished games under a single key. Add() loads the stored totals, lets
 * addGame() fold the game in and writes the whole record back, so calling it twice for one game
 * counts that game twice. PlayRecordBody turns the record into bytes and SaveData stores them.
 */
#include "records/CumulativeData.h"

#include "records/PlayRecordBody.h"
#include "records/SaveData.h"
#include "records/Saturating.h"

namespace {

const char* const key = "CUMULATIVE";

// Only what a payload keeps is carried over, every sum stopping at its largest value, so the totals read the same before and
// after a save: small steps are left out, big ones merged, ten of each top list.
void addGame(PlayData& totals, const PlayData& game)
{
    for (std::uint32_t n = 1; n <= PlayData::BlockNumbers; ++n) {
        totals.AddShaveBlock(n, game.GetShaveBlock(n));
        totals.AddFallBlock(n, game.GetFallBlock(n));
    }
    totals.totalScore = saturatingAdd(totals.totalScore, game.totalScore);
    totals.totalLine = saturatingAdd(totals.totalLine, game.totalLine);
    for (std::uint32_t size = PlayData::ShaveSizeFirst; size < PlayData::ShaveSizeMerged; ++size) {
        totals.AddMultiShave(size, game.GetMultiShave(size, false));
    }
    // The sizes below the merged one were added singly; this one is read with true, so it stands
    // for the big ones together.
    totals.AddMultiShave(PlayData::ShaveSizeMerged, game.GetMultiShave(PlayData::ShaveSizeMerged, true));
    for (std::uint32_t size = PlayData::FallSizeFirst; size < PlayData::FallSizeMerged; ++size) {
        totals.AddMultiFall(size, game.GetMultiFall(size, false));
    }
    totals.AddMultiFall(PlayData::FallSizeMerged, game.GetMultiFall(PlayData::FallSizeMerged, true));
    // Each of the game's best is offered to the totals' own list; ranks count from 1, so the last
    // is included.
    for (std::uint32_t rank = 1; rank <= PlayData::TopRanks; ++rank) {
        totals.AddMultiShaveTop(game.GetMultiShaveTop(rank));
        totals.AddMultiFallTop(game.GetMultiFallTop(rank));
    }
    totals.playCount = saturatingAdd(totals.playCount, game.playCount);
    totals.playPoint = saturatingAdd(totals.playPoint, game.playPoint);
    for (std::uint32_t rank = 1; rank <= PlayData::TopRanks; ++rank) {
        totals.AddChainTop(game.GetChainTop(rank));
    }
    totals.allClear = saturatingAdd(totals.allClear, game.allClear);
    totals.exp = saturatingAdd(totals.exp, game.exp);
}

} // namespace

bool CumulativeData::Load(PlayData& record)
{
    Bytes body;
    // Read into a separate record first, so a body that fails halfway leaves the caller's record
    // as it was.
    PlayData fresh;
    if (!SaveData::Load(key, body) || !PlayRecordBody::read(body, fresh)) {
        return false;
    }
    record = std::move(fresh);
    return true;
}

bool CumulativeData::Save(const PlayData& record)
{
    return SaveData::Save(key, PlayRecordBody::write(record));
}

bool CumulativeData::Add(const PlayData& game)
{
    PlayData totals;
    // A failed load does not stop the add: the totals are cleared and this game becomes the first
    // in them.
    if (!Load(totals)) {
        totals.Clear();
    }
    addGame(totals, game);
    return Save(totals);
}

bool CumulativeData::Exists()
{
    return SaveData::Exists(key);
}

bool CumulativeData::Init()
{
    return SaveData::Init(key);
}
