// The level and experience bookkeeping of the home screen on a real store: the
// profile last shown against the totals' lifetime experience.
#include <gtest/gtest.h>

#include "records/CumulativeData.h"
#include "records/PlayData.h"
#include "records/PlayerProgress.h"
#include "records/SaveData.h"
#include "records/UserData.h"
#include "rules/ExpTable.h"
#include "support/TempDataDir.h"

namespace {

using Bar = PlayerProgress::Bar;
using Gain = PlayerProgress::Gain;

class PlayerProgressTest : public TempDataDir {
protected:
    // Sets the totals' side of the comparison. The profile's side is written separately with
    // UserData::Save, so a test can make the two disagree.
    static void storeLifetime(std::uint32_t experience) { PlayerProgress::setLifetimeExperience(experience); }

    // Reads the profile from the store and not from a PlayerProgress object, so the tests see what
    // was really written. A failed load is recorded as a test failure, but the pair is still
    // returned.
    static std::pair<std::uint32_t, std::uint32_t> storedProfile()
    {
        std::uint32_t level = 0;
        std::uint32_t experience = 0;
        EXPECT_TRUE(UserData::Load(level, experience));
        return {level, experience};
    }
};

TEST_F(PlayerProgressTest, TheBarOfAnExperienceTotal)
{
    const ExpTable& table = ExpTable::getInstance();
    const auto span2 = static_cast<std::uint32_t>(table.getEntry(2).span);
    // The last level has no span, so its bar is checked from this threshold on instead of from a
    // table width.
    const std::uint32_t lastStart = table.getEntry(ExpTable::EntryCount - 2).threshold;
    struct Case {
        std::uint32_t experience;
        Bar bar;
    };
    // A bar holds the level, the experience inside that level and the level's span. Level 1 is
    // 1000 wide: 999 is its last point, and 1000 is already level 2 with 0 in it. The span of
    // level 2 is read from the table, so its last point is 1000 + span2 - 1.
    const Case cases[] = {
        {0, {1, 0, 1000}},
        {999, {1, 999, 1000}},
        {1000, {2, 0, span2}},
        {1000 + span2 - 1, {2, span2 - 1, span2}},
        {lastStart, {100, lastStart, 0}},  // the table's end: the whole experience
        {lastStart + 12345, {100, lastStart + 12345, 0}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(PlayerProgress::barFor(c.experience), c.bar) << c.experience;
    }
}

TEST_F(PlayerProgressTest, AMissingOrDamagedProfileIsANewPlayers)
{
    // The undamaged pass must come first, while the store still has no profile. The second pass
    // saves through SaveData, so the checksum fits and only the body is unusable.
    for (const bool damaged : {false, true}) {
        if (damaged) {
            ASSERT_TRUE(SaveData::Save("USERDATA", {0xF0, 0x01, 0x02}));
        }
        const PlayerProgress progress = PlayerProgress::Load();
        EXPECT_EQ(progress.level(), 1u) << damaged;
        EXPECT_EQ(progress.experience(), 0u) << damaged;
        EXPECT_EQ(progress.lifetimeExperience(), 0u) << damaged;
    }
}

// The totals are the authority: a profile ahead of them is lowered, a level that
// does not fit its experience corrected; a sound profile is left as it is.
TEST_F(PlayerProgressTest, ReconcilingFollowsTheTotals)
{
    struct Case {
        const char* what;
        std::uint32_t level, experience, lifetime;
        std::uint32_t wantLevel, wantExperience;
    };
    // In the first case the 2000 points still to be gained stay out of the profile: reconciling
    // lowers or corrects, and only takeGain raises the experience. In the second, 1500 drops to
    // the totals' 300, which is below 1000 and therefore level 1.
    const Case cases[] = {
        {"sound, behind the totals", 1, 500, 2500, 1, 500},
        {"ahead of reset totals", 2, 1500, 300, 1, 300},
        {"a level that does not fit", 7, 200, 200, 1, 200},
        {"level 2 stored as 1", 1, 1200, 1200, 2, 1200},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(UserData::Save(c.level, c.experience));
        storeLifetime(c.lifetime);
        PlayerProgress progress = PlayerProgress::Load();
        const Bar bar = progress.reconcile();
        EXPECT_EQ(bar, PlayerProgress::barFor(c.wantExperience)) << c.what;
        EXPECT_EQ(progress.level(), c.wantLevel) << c.what;
        EXPECT_EQ(progress.experience(), c.wantExperience) << c.what;
        // The correction has to reach the store as well as the object, or the next start would
        // load the old profile again.
        EXPECT_EQ(storedProfile(), std::make_pair(c.wantLevel, c.wantExperience)) << c.what;
    }
}

TEST_F(PlayerProgressTest, TheGainIsTakenOnceWithItsLevelUps)
{
    // The profile is 2100 points behind the totals, which is the gain to be taken.
    ASSERT_TRUE(UserData::Save(1, 400));
    storeLifetime(2500);
    PlayerProgress progress = PlayerProgress::Load();
    const std::uint32_t reached = PlayerProgress::barFor(2500).level;
    // Without a level-up in between, the level half of the gain below would prove nothing.
    ASSERT_GT(reached, 1u);
    // A gain lists the experience before and after, then the level before and after.
    EXPECT_EQ(progress.takeGain(), (Gain{400, 2500, 1, reached}));
    EXPECT_EQ(storedProfile(), std::make_pair(reached, 2500u));

    // A second object loaded from the store shows that taking the gain was saved, not just
    // remembered by the first object.
    PlayerProgress again = PlayerProgress::Load();
    EXPECT_EQ(again.takeGain(), (Gain{2500, 2500, reached, reached})) << "nothing new the next time";
}

TEST_F(PlayerProgressTest, ANewGamesExperienceArrivesThroughTheTotals)
{
    // Nothing here sets the lifetime experience directly. Two games of 820 add up to 1640 in the
    // totals, which PlayerProgress reads as its lifetime experience; 1640 is past 1000, so the
    // gain ends on level 2.
    ASSERT_TRUE(UserData::Save(1, 0));
    PlayData game;
    game.exp = 820;
    ASSERT_TRUE(CumulativeData::Add(game));
    ASSERT_TRUE(CumulativeData::Add(game));
    PlayerProgress progress = PlayerProgress::Load();
    EXPECT_EQ(progress.lifetimeExperience(), 1640u);
    EXPECT_EQ(progress.takeGain(), (Gain{0, 1640, 1, 2}));
}

TEST_F(PlayerProgressTest, ResetStartsANewPlayer)
{
    ASSERT_TRUE(UserData::Save(3, 5000));
    storeLifetime(5000);
    // Both sides have to be cleared. If the totals kept their 5000, the next gain would hand all
    // of it to the new player.
    PlayerProgress::reset();
    const PlayerProgress progress = PlayerProgress::Load();
    EXPECT_EQ(progress.level(), 1u);
    EXPECT_EQ(progress.experience(), 0u);
    EXPECT_EQ(progress.lifetimeExperience(), 0u);
}

}  // namespace
