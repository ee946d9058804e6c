/*
 * Sends a game's seed, snapshot and replay operations either to the daily classes or to the
 * ordinary ones, asking DailyCondition::isDaily() afresh each time. DailyCondition::day is the
 * state they share: resume sets it from the snapshot, and saving, recording the end and keeping
 * the replay read it later. recordEnd makes no such check, so it must be called for daily games
 * alone.
 */
#include "play/DailyGame.h"

#include "condition/DailyCondition.h"
#include "play/GameSession.h"
#include "records/DailyRecords.h"
#include "records/DailyReplays.h"
#include "records/DailySuspend.h"
#include "records/ReplayShelf.h"
#include "rules/CalendarDay.h"
#include "rules/DailySeed.h"
#include "rules/SeedSource.h"
#include "ui/SceneFactory.h"

namespace {

std::uint32_t daySeed(const std::int32_t day)
{
    // A number that is no calendar day gives the seed of a default CalendarDay instead of failing.
    const auto calendarDay = CalendarDay::fromNumber(day);
    return DailySeed::of(calendarDay.value_or(CalendarDay{}));
}

} // namespace

std::uint32_t DailyGame::lineSeed()
{
    return DailyCondition::isDaily() ? daySeed(DailyCondition::day) : SeedSource::draw();
}

std::uint32_t DailyGame::resumedSeed(const std::int32_t day, const std::uint32_t lines)
{
    // The added one keeps a resume at 0 lines off the day's own starting seed. The sum is unsigned
    // and wraps at 32 bits, and since the factor is odd, different line counts give different
    // seeds.
    return daySeed(day) + 0x9E3779B9u * (lines + 1u);
}

bool DailyGame::resume(GameSession& session, const GameMode mode, SuspendData::State& state)
{
    if (!DailyCondition::isDaily()) {
        if (!SuspendData::Load(mode, state)) {
            return false;
        }
        session.restore(state);
        return true;
    }
    std::int32_t day = DailyCondition::NoDay;
    if (!DailySuspend::Load(day, state)) {
        return false;
    }
    // Set only once the load has succeeded, so a failed resume leaves the current day alone.
    // Seeding comes after restore because it reads totalLine from the session.
    DailyCondition::day = day;
    session.restore(state);
    session.seedLines(resumedSeed(day, session.playData.totalLine));
    return true;
}

bool DailyGame::saveSnapshot(const SuspendData::State& state)
{
    return DailyCondition::isDaily() ? DailySuspend::Save(DailyCondition::day, state) : SuspendData::Save(state);
}

bool DailyGame::recordEnd(const PlayData& playData)
{
    DailyRecords records = DailyRecords::Load();
    records.addAttempt(DailyCondition::day, playData.totalScore, playData.totalLine);
    // The snapshot is removed only after the records are saved: if Save fails, Remove is not
    // called and the result is false.
    return records.Save() && DailySuspend::Remove();
}

engine::Scene* DailyGame::createSceneAfterResult()
{
    return DailyCondition::isDaily() ? SceneFactory::createDaily() : SceneFactory::createHome();
}

bool DailyGame::loadReplayInProgress(const GameMode mode, ReplayData& replay)
{
    return DailyCondition::isDaily() ? DailyReplays::loadInProgress(replay) : ReplayShelf::loadInProgress(mode, replay);
}

bool DailyGame::keepReplayInProgress(const ReplayData& replay)
{
    return DailyCondition::isDaily() ? DailyReplays::keepInProgress(replay) : ReplayShelf::keepInProgress(replay);
}

void DailyGame::keepFinishedReplay(const ReplayData& replay)
{
    if (!DailyCondition::isDaily()) {
        ReplayShelf::dropInProgress(replay.condition.gameMode);
        ReplayShelf::keepFinished(replay);
        return;
    }
    DailyReplays::dropInProgress();
    DailyReplays::keepFinished(DailyCondition::day, replay);
}
