#include "play/GameEndRecords.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "condition/DailyCondition.h"
#include "platform/store/KeyValueStore.h"
#include "play/DailyGame.h"
#include "play/GameSession.h"
#include "records/CumulativeData.h"
#include "records/ScoreData.h"
#include "records/SuspendData.h"

namespace {

// Only the standard and endless games have a history, a ranking and a snapshot that
// the end of the game removes.
bool enterRankedGame(GameMode mode, const PlayData& playData)
{
    if (mode != GameMode::STANDARD && mode != GameMode::ENDLESS) {
        return true;
    }
    return ScoreData::addHistoryData(mode, playData) && ScoreData::addRankingData(mode, playData)
        && SuspendData::Remove(mode);
}

} // namespace

unsigned GameEndRecords::calculateExp(unsigned score, float evaluation)
{
    static const std::array<float, 6> factors = {0.25f, 0.5f, 0.75f, 1.0f, 1.25f, 1.5f};
    // Bands are 20 wide: 59.9 gives band 2, 60 gives band 3. The clamp keeps 120 and above, or a
    // negative value, inside the table. A score of 20000 at evaluation 50 earns 200 * 0.75 = 150.
    const int band = std::clamp(static_cast<int>(std::floor(evaluation / 20.0f)), 0, 5);
    return static_cast<unsigned>(static_cast<float>(score) * 0.01f * factors[band]);
}

void GameEndRecords::settle(GameSession& session)
{
    PlayData& playData = session.playData;
    const auto playPoint = static_cast<unsigned>(session.score.points * 0.01);
    ++playData.playCount;
    playData.playPoint += playPoint;
    playData.AddChainTop(static_cast<unsigned>(session.chain.best));
    playData.exp += calculateExp(playData.totalScore, playData.GetEvaluation());
}

bool GameEndRecords::record(GameSession& session)
{
    settle(session);
    const PlayData& playData = session.playData;

    engine::KeyValueStore::Batch batch;
    // A daily game is kept in the daily records alone, away from the totals,
    // rankings and history of the ordinary games.
    const bool saved = DailyCondition::isDaily() ? DailyGame::recordEnd(playData)
                                                 : CumulativeData::Add(playData) && enterRankedGame(session.condition().gameMode, playData);
    return batch.end(saved);
}
