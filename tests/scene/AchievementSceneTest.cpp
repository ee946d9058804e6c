#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "NodeSearch.h"
#include "ScreenFixture.h"
#include "condition/GameMode.h"
#include "platform/input/ScrollView.h"
#include "platform/draw/Sprite.h"
#include "records/CumulativeData.h"
#include "records/PlayData.h"
#include "records/ScoreData.h"
#include "records/UserData.h"
#include "screens/AchievementScene.h"

namespace {

using nodesearch::countLabels;

class AchievementSceneTest : public ScreenFixture {
protected:
    // The rows of the list, top first.
    std::vector<const engine::Node*> rows(const AchievementScene& scene)
    {
        const auto* const list = nodesearch::findFirst<engine::ScrollView>(scene);
        EXPECT_NE(list, nullptr);
        std::vector<const engine::Node*> found(list->container()->children().begin(),
                                               list->container()->children().end());
        // Child order is not relied on: y grows upwards, so sorting by descending y puts the top
        // row at index 0.
        std::sort(found.begin(), found.end(),
                  [](const engine::Node* a, const engine::Node* b) { return a->position().y > b->position().y; });
        return found;
    }

    // The row of achievement `id` (rows are in id order).
    const engine::Node& row(const AchievementScene& scene, const int id)
    {
        // The place of the id among the computed entries is the index of its row, so the summary's
        // id 0 gives the top row. An unknown id gives one past the last row, and at() throws.
        const AchievementScene::Entries entries = AchievementScene::computeEntries();
        const auto at = std::distance(entries.begin(), entries.find(id));
        return *rows(scene).at(static_cast<std::size_t>(at));
    }

    // The width of the orange part of a row's bar; 0 when the row has none.
    static float fillWidth(const engine::Node& root)
    {
        // The fill is recognised by its exact colour alone, depth first. A fill of zero width does
        // not end the search in the caller, so it reads the same as no fill.
        if (const auto* const sprite = dynamic_cast<const engine::Sprite*>(&root);
            sprite != nullptr && sprite->color() == engine::Rgb(255, 127, 0)) {
            return sprite->contentSize().width;
        }
        for (const engine::Node* child : root.children()) {
            if (const float width = fillWidth(*child); width > 0.0f) {
                return width;
            }
        }
        return 0.0f;
    }

    static void saveTotals(const std::function<void(PlayData&)>& fill)
    {
        // The saved totals start from a fresh PlayData and get their figures from the callback. A
        // failed ASSERT leaves this helper but not the test that called it.
        PlayData totals;
        fill(totals);
        ASSERT_TRUE(CumulativeData::Save(totals));
    }

    static void saveBest(const GameMode mode, const std::uint32_t score)
    {
        PlayData best;
        best.totalScore = score;
        ASSERT_TRUE(ScoreData::setRankingData(mode, 0, best));
    }
};

TEST_F(AchievementSceneTest, FreshInstallReachesNothing)
{
    AchievementScene* const scene = start(AchievementScene::create());
    ASSERT_EQ(rows(*scene).size(), 37u);
    EXPECT_EQ(countLabels(*scene, "CLEAR"), 0);
    EXPECT_EQ(countLabels(row(*scene, 0), "0 / 36"), 1);
    EXPECT_EQ(fillWidth(row(*scene, 0)), 0.0f) << "an empty bar";
    EXPECT_EQ(countLabels(row(*scene, 0), "全てのアチーブメントを獲得"), 1);
    EXPECT_EQ(countLabels(row(*scene, 1101), "0 / 10"), 1);
    EXPECT_EQ(countLabels(row(*scene, 1102), "0 / 50"), 1);
    EXPECT_EQ(countLabels(row(*scene, 1103), "0 / 100"), 1);
    EXPECT_EQ(countLabels(row(*scene, 1101), "レベルが 10 に到達した"), 1);
    EXPECT_EQ(countLabels(row(*scene, 1401), "スコアを 1,000,000 獲得した"), 1);
    const auto* const list = nodesearch::findFirst<engine::ScrollView>(*scene);
    EXPECT_FLOAT_EQ(list->innerSize().height, 37.0f * 240.0f);
}

TEST_F(AchievementSceneTest, FiguresReachTheirGoals)
{
    // `reached` lists the ids expected to be complete, without the summary. `figureId` names the
    // entry whose figure is compared, sometimes the next goal up: level 10 completes 1101 while
    // 1102 holds 10 of its 50.
    struct Case {
        const char* what;
        std::function<void()> store;
        std::vector<int> reached;
        int figureId;
        std::int32_t figure;
    };
    // Level 1 gives a figure of 0, though level 2 gives 2. The two calls in the last case add up:
    // 20 and 10 make 30.
    const std::vector<Case> cases = {
        {"level 10", [] { UserData::Save(10, 0); }, {1101}, 1102, 10},
        {"level 2", [] { UserData::Save(2, 0); }, {}, 1101, 2},
        {"level 1 counts as none", [] { UserData::Save(1, 0); }, {}, 1101, 0},
        {"best of both modes", [] { saveBest(GameMode::STANDARD, 1000000); saveBest(GameMode::ENDLESS, 0); }, {2203}, 2203, 1000000},
        {"endless best counts too", [] { saveBest(GameMode::ENDLESS, 999999); }, {2203}, 2203, 999999},
        {"seven at once", [] { saveTotals([](PlayData& t) { t.AddMultiShaveTop(7); }); }, {2201}, 2201, 7},
        {"a drop of 24", [] { saveTotals([](PlayData& t) { t.AddMultiFallTop(24); }); }, {2202}, 2202, 24},
        {"sevens", [] { saveTotals([](PlayData& t) { t.AddShaveBlock(7, 260); }); }, {1701, 1702}, 1703, 260},
        {"all clears", [] { saveTotals([](PlayData& t) { t.allClear = 15; }); }, {1901, 1902}, 1903, 15},
        {"big erasures", [] { saveTotals([](PlayData& t) { t.AddMultiShave(5, 20); t.AddMultiShave(9, 10); }); }, {2001}, 2002, 30},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The fixture is rebuilt by hand so that each case starts from empty records; otherwise
        // the 1,000,000 of one case would hide the 999,999 of the next. The last SetUp is matched
        // by the TearDown that the test framework runs.
        TearDown();
        SetUp();
        c.store();
        const AchievementScene::Entries entries = AchievementScene::computeEntries();
        ASSERT_EQ(entries.size(), 37u);
        std::vector<int> reached;
        for (const auto& [id, entry] : entries) {
            // The summary is left out here and checked on its own, as its figure is the number of
            // the others reached, such as 2 for the sevens.
            if (id != AchievementScene::CompleteId && entry.reached()) {
                reached.push_back(id);
            }
        }
        EXPECT_EQ(reached, c.reached);
        EXPECT_EQ(entries.at(c.figureId).value, c.figure);
        EXPECT_EQ(entries.at(AchievementScene::CompleteId).value, static_cast<std::int32_t>(c.reached.size()));
        EXPECT_EQ(entries.at(AchievementScene::CompleteId).goal, 36);
    }
}

TEST_F(AchievementSceneTest, ReachedEntriesShowTheMedalAndNoCount)
{
    saveTotals([](PlayData& t) { t.AddMultiShaveTop(9); });
    ASSERT_TRUE(UserData::Save(2, 0));
    AchievementScene* const scene = start(AchievementScene::create());
    EXPECT_EQ(countLabels(*scene, "CLEAR"), 1);
    EXPECT_EQ(countLabels(row(*scene, 2201), "CLEAR"), 1);
    EXPECT_EQ(countLabels(row(*scene, 2201), "9 / 7"), 0);
    EXPECT_EQ(countLabels(row(*scene, 0), "1 / 36"), 1);
    EXPECT_EQ(countLabels(row(*scene, 1101), "2 / 10"), 1);
    // 2 of 10 fills a fifth of the full 676 units, about 135.
    EXPECT_FLOAT_EQ(fillWidth(row(*scene, 1101)), 676.0f * 0.2f);
    EXPECT_FLOAT_EQ(fillWidth(row(*scene, 2201)), 0.0f) << "no bar once reached";
}

TEST_F(AchievementSceneTest, EverythingReachedCompletesTheSummary)
{
    ASSERT_TRUE(UserData::Save(100, 0));
    saveTotals([](PlayData& t) {
        t.playCount = 100;
        t.totalLine = 10000;
        t.totalScore = 10000000;
        t.AddShaveBlock(7, 50000);
        t.AddFallBlock(7, 20000);
        t.allClear = 30;
        t.AddMultiShave(5, 300);
        t.AddMultiFall(5, 500);
        t.AddMultiShaveTop(7);
        t.AddMultiFallTop(24);
    });
    saveBest(GameMode::STANDARD, 999999);
    AchievementScene* const scene = start(AchievementScene::create());
    // The 36 achievements plus the summary, which they complete.
    EXPECT_EQ(countLabels(*scene, "CLEAR"), 37);
    EXPECT_EQ(countLabels(row(*scene, 0), "CLEAR"), 1);
    EXPECT_EQ(countLabels(row(*scene, 0), "36 / 36"), 0) << "a reached entry shows no bar or count";
}

}  // namespace
