/*
 * Compares the profile last shown with the lifetime experience in the totals and moves the profile
 * to match. Load reads both, reconcile lowers or corrects the profile, and takeGain brings it up
 * to the totals; with reconcile run first, the gain never runs backwards. The static setters write
 * only to the stores, so a value loaded earlier keeps its old numbers.
 */
#include "records/PlayerProgress.h"

#include "records/CumulativeData.h"
#include "records/PlayData.h"
#include "records/UserData.h"
#include "rules/ExpTable.h"

namespace {

PlayData loadTotals()
{
    PlayData totals;
    CumulativeData::Load(totals);
    return totals;
}

}  // namespace

PlayerProgress::Bar PlayerProgress::barFor(const std::uint32_t experience)
{
    const ExpTable::Entry entry = ExpTable::getInstance().Find(experience);
    // An entry's threshold is where its level ends, so threshold - span is where it begins: with
    // threshold 300 and span 200, experience 150 is 50 into the level.
    const auto span = static_cast<std::uint32_t>(entry.span);
    // The table's end marker has no span and no next level: the bar's number is
    // then the whole lifetime experience.
    const std::uint32_t within = span == 0 ? experience : experience - (entry.threshold - span);
    return {entry.level, within, span};
}

PlayerProgress PlayerProgress::Load()
{
    PlayerProgress progress;
    if (!UserData::Load(progress.level_, progress.experience_)) {
        progress.level_ = 1;
        progress.experience_ = 0;
    }
    progress.lifetime_ = loadTotals().exp;
    return progress;
}

bool PlayerProgress::save() const
{
    return UserData::Save(level_, experience_);
}

PlayerProgress::Bar PlayerProgress::reconcile()
{
    if (lifetime_ < experience_) {
        experience_ = lifetime_;
        save();
    }
    const Bar bar = barFor(experience_);
    if (bar.level != level_) {
        level_ = bar.level;
        save();
    }
    return bar;
}

PlayerProgress::Gain PlayerProgress::takeGain()
{
    const Gain gain{experience_, lifetime_, barFor(experience_).level, barFor(lifetime_).level};
    if (gain.fromExperience != gain.toExperience || gain.fromLevel != gain.toLevel) {
        experience_ = lifetime_;
        level_ = gain.toLevel;
        save();
    }
    return gain;
}

void PlayerProgress::reset()
{
    UserData::Init();
    setLifetimeExperience(0);
}

void PlayerProgress::setLifetimeExperience(const std::uint32_t experience)
{
    // The whole record is loaded and stored again so that the other totals stay.
    PlayData totals = loadTotals();
    totals.exp = experience;
    CumulativeData::Save(totals);
}
