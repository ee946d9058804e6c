/*
 * Checks that tips are handed out in shuffled runs, in which every tip comes once before a new run
 * begins. The position is shared by the whole program, so the tests first use up a run left open.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "rules/SeedSource.h"
#include "ui/TipsResource.h"

namespace {

// Other tests of this program may have taken tips already; finish their run so
// that the next call starts a fresh one.
void finishCurrentRun()
{
    // A negative position means no run has begun, and one equal to count means the run is used up;
    // the next get() starts a new run in both cases.
    while (TipsResource::position() >= 0 && TipsResource::position() < TipsResource::count) {
        TipsResource::get();
    }
}

std::vector<std::string> takeTitles(const int calls)
{
    std::vector<std::string> titles;
    for (int i = 0; i < calls; ++i) {
        titles.push_back(TipsResource::get().first);
    }
    return titles;
}

TEST(TipsResource, SeventeenCallsShowEveryTipInTheFirstSixteen)
{
    SeedSource::fix(2024);
    finishCurrentRun();
    const std::vector<std::string> titles = takeTitles(17);
    const std::set<std::string> firstRun(titles.begin(), titles.begin() + 16);
    EXPECT_EQ(firstRun.size(), 16u);
    // Call 17 is the first of the second run, so the position is back at 1.
    EXPECT_EQ(TipsResource::position(), 1);
    EXPECT_TRUE(firstRun.count(titles[16]));
}

TEST(TipsResource, EachRunHasItsOwnOrder)
{
    SeedSource::fix(77);
    finishCurrentRun();
    const std::vector<std::string> first = takeTitles(16);
    const std::vector<std::string> second = takeTitles(16);
    EXPECT_NE(first, second);
    EXPECT_EQ(std::set<std::string>(second.begin(), second.end()).size(), 16u);
}

TEST(TipsResource, TipsCarryTheirTexts)
{
    finishCurrentRun();
    for (int i = 0; i < TipsResource::count; ++i) {
        const TipsResource::Tip tip = TipsResource::get();
        EXPECT_FALSE(tip.first.empty());
        EXPECT_GT(tip.second.size(), tip.first.size()) << tip.first;
    }
}

} // namespace
