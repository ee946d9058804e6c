/*
 * Pins down the arithmetic of scoring with worked numbers: point and gauge totals with their caps,
 * points per block and bonuses, the chain counter, the counting-up display and the experience
 * table. The tests are independent, and those on counters set fields directly to get near a limit.
 * Integer division rounds down in the display steps, so several cases sit where a step would be
 * zero or miss its target.
 */
#include <gtest/gtest.h>

#include "rules/Chain.h"
#include "rules/DisplayScore.h"
#include "rules/ExpTable.h"
#include "rules/ResolutionPoints.h"
#include "rules/Score.h"

namespace {

TEST(Score, AddPointPicksAStepOfATwentiethOfTheGap)
{
    Score score;
    score.initProc();
    score.addPoint(15);
    EXPECT_EQ(score.points, 15);
    // 15 / 20 rounds down to 0, so the step is raised to 1; otherwise the shown value would never
    // move.
    EXPECT_EQ(score.pointsStep, 1);
    score.drawCtl();
    EXPECT_EQ(score.pointsShown, 1);
    score.addPoint(400);
    EXPECT_EQ(score.points, 415);
    EXPECT_EQ(score.pointsStep, (415 - 1) / 20);
    // From 1, twenty frames of 20 reach 401; the 21st would give 421 and is held at 415.
    for (int frame = 0; frame < 21; ++frame) {
        score.drawCtl();
        EXPECT_LE(score.pointsShown, score.points);
    }
    EXPECT_EQ(score.pointsShown, 415);
}

TEST(Score, CountersStopAtTheirCaps)
{
    Score score;
    score.initProc();
    score.addPoint(99'999'990);
    // The sum, 2,099,999,990, still fits a 32-bit int, so the cap is tested without overflow.
    score.addPoint(2'000'000'000);
    EXPECT_EQ(score.points, Score::PointsCap);
    score.add(999'998, 0, 0, 5, 0, 0, 1, 0);
    EXPECT_EQ(score.blocks, Score::BlocksCap);
    EXPECT_EQ(score.gauge, Score::GaugeCap);
}

TEST(Score, GaugeChargesTenPerBlockAndAThousandPerSeven)
{
    Score score;
    score.initProc();
    score.add(4, 13, 1, 3, 9, 0, 30, 7);
    // 4 and 3 make seven blocks. One is a seven worth 1,000, the other six charge 10 each, giving
    // 1,060; the points stay untouched.
    EXPECT_EQ(score.blocks, 7);
    EXPECT_EQ(score.gauge, 10 * 6 + 1'000);
    EXPECT_EQ(score.points, 0);

    score.initProc();
    score.gauge = 9'990;
    score.add(1, 7, 1, 0, 0, 0, 1, 0);
    // 9,990 + 1,000 would be 10,990, so the gauge stops at its cap.
    EXPECT_EQ(score.gauge, 10'000);
}

TEST(ResolutionPoints, BlocksAndBonuses)
{
    // Erasing 3 and 4 at level 1 without a chain.
    const int plain = ResolutionPoints::base(1, 0);
    // The base here is 10: a 3 or a 4 earns it once, a 7 twice. Dropped blocks earn double that
    // again, 20 and 40.
    EXPECT_EQ(ResolutionPoints::erased(plain, 3) + ResolutionPoints::erased(plain, 4), 20);
    EXPECT_EQ(3 * ResolutionPoints::erased(plain, 7), 60);
    EXPECT_EQ(ResolutionPoints::erased(ResolutionPoints::base(6, 2), 5), 40);
    EXPECT_EQ(ResolutionPoints::dropped(plain, 7), 40);
    EXPECT_EQ(ResolutionPoints::dropped(plain, 2), 20);

    // No chain still gives factor 1, which keeps the base from becoming zero; the factor stops
    // growing at 5.
    const int chainFactors[][2] = {{0, 1}, {1, 1}, {2, 2}, {3, 3}, {4, 4}, {5, 5}, {99, 5}};
    for (const auto& [chain, factor] : chainFactors) {
        EXPECT_EQ(ResolutionPoints::chainFactor(chain), factor);
    }
    // The 10 is the points unit, not the level: level 10 contributes the 2 and the chain the 3.
    // Likewise level 6 with chain 2 gives 2 * 10 * 2 = 40.
    EXPECT_EQ(ResolutionPoints::base(10, 3), 2 * 10 * 3);

    // Bonuses start at chain 5, however many blocks went; at chain 5 a count of 4 still earns
    // nothing.
    EXPECT_EQ(ResolutionPoints::eraseBonus(ResolutionPoints::base(1, 4), 4, 6), 0);
    EXPECT_EQ(ResolutionPoints::eraseBonus(ResolutionPoints::base(1, 5), 5, 6), 1'000);
    EXPECT_EQ(ResolutionPoints::eraseBonus(50, 5, 4), 0);
    EXPECT_EQ(ResolutionPoints::dropBonus(50, 5, 5), 50 * 1 * 20);
    EXPECT_EQ(ResolutionPoints::dropBonus(50, 4, 9), 0);
    EXPECT_EQ(ResolutionPoints::allClearBonus(50, 5), 10'000);
    EXPECT_EQ(ResolutionPoints::allClearBonus(50, 4), 0);
}

TEST(Chain, CountsUpToItsCapAndKeepsTheBest)
{
    Chain chain;
    chain.add();
    chain.add();
    // Only the running count is reset, so the next add gives 1 and leaves the best at 2.
    chain.current = 0;
    chain.add();
    EXPECT_EQ(chain.current, 1);
    EXPECT_EQ(chain.best, 2);

    chain.current = 999'998;
    chain.add();
    EXPECT_EQ(chain.current, 999'999);
    chain.add();
    EXPECT_EQ(chain.current, 999'999);
    EXPECT_EQ(chain.best, 999'999);
}

struct CountUpCase {
    int shown;
    int target;
    unsigned frames;
    int step;
};

TEST(DisplayScore, StepReachesTheTargetOverTheGivenFrames)
{
    // 250 / 120 rounds down to 2 and 50 / 120 is raised to 1. Zero frames means the whole gap in
    // one step, 501 from -1 to 500. With 241, 120 steps of 2 end one short, so one more update is
    // needed.
    const CountUpCase cases[] = {
        {0, 250, 120, 2}, {0, 50, 120, 1}, {0, 120, 120, 1}, {0, 1'000, 0, 1'000}, {-1, 500, 0, 501}, {0, 241, 120, 2},
    };
    for (const CountUpCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shown << " to " << c.target << " over " << c.frames);
        // DisplayScore lists the target before the shown value, the reverse of CountUpCase.
        DisplayScore display{c.target, c.shown, 0};
        display.calcPlus(c.frames);
        EXPECT_EQ(display.step, c.step);
        display.update();
        EXPECT_EQ(display.shown, std::min(c.shown + c.step, c.target));
    }
}

TEST(DisplayScore, UpdateNeverPassesTheTargetAndWaitsForAStep)
{
    DisplayScore display{5, 0, 0};
    display.update();
    EXPECT_EQ(display.shown, 0);
    // 5 / 2 gives step 2, so the updates show 2, 4 and then 5 rather than 6.
    display.calcPlus(2);
    EXPECT_EQ(display.step, 2);
    display.update();
    display.update();
    display.update();
    EXPECT_EQ(display.shown, 5);

    // With no gap to close, calcPlus leaves the old step of 3 in place.
    DisplayScore same{7, 7, 3};
    same.calcPlus(1);
    EXPECT_EQ(same.step, 3);
}

TEST(ExpTable, FirstAndLastRows)
{
    const ExpTable& table = ExpTable::getInstance();
    // A threshold is the sum of the spans so far, 1,000 + 1,050 = 2,050, and is where the next
    // level begins. Row 100 ends the table with the largest 32-bit value.
    const ExpTable::Entry rows[] = {
        {0, 0, 0},           {1, 1'000, 1'000},   {2, 1'050, 2'050},   {3, 1'100, 3'150},
        {19, 1'900, 27'550}, {20, 2'000, 29'550}, {98, 9'800, 493'650}, {99, 9'999, 503'649},
        {100, 0, 4'294'967'295u},
    };
    for (const ExpTable::Entry& row : rows) {
        SCOPED_TRACE(row.level);
        const ExpTable::Entry& entry = table.getEntry(static_cast<int>(row.level));
        EXPECT_EQ(entry.level, row.level);
        EXPECT_EQ(entry.span, row.span);
        EXPECT_EQ(entry.threshold, row.threshold);
    }
    EXPECT_EQ(&ExpTable::getInstance(), &table);
    // Levels outside the table are clamped to its first and last rows.
    EXPECT_EQ(table.getEntry(-1).level, 0u);
    EXPECT_EQ(table.getEntry(101).level, 100u);
}

TEST(ExpTable, FindGivesTheLevelAnExperienceBelongsTo)
{
    // Experience equal to a threshold already belongs to the next level: 2,049 is level 2, 2,050
    // is level 3. The largest value has no next level and stays at 100.
    const std::uint32_t levels[][2] = {
        {0, 1},        {999, 1},       {1'000, 2},       {2'049, 2},         {2'050, 3},
        {503'648, 99}, {503'649, 100}, {1'000'000, 100}, {4'294'967'295u, 100},
    };
    for (const auto& [experience, level] : levels) {
        SCOPED_TRACE(experience);
        EXPECT_EQ(ExpTable::getInstance().Find(experience).level, level);
    }
    // Zero experience finds the row of level 1, not row 0, whose span is 0.
    EXPECT_EQ(ExpTable::getInstance().Find(0).span, 1'000);
}

} // namespace
