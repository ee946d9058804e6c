/*
 * Opens the score screen on the headless engine, over an empty or a prepared store, and checks its
 * pages by the labels they hold. Records are written first and the scene is created after them, so
 * that it finds them in the store. Pages are looked up by tag and their labels by text, through
 * the node search helpers. Page changes come from taps on the arrows or from a direct call to
 * Navigate.
 */
#include <gtest/gtest.h>

#include <string>

#include "NodeSearch.h"
#include "ScreenFixture.h"
#include "condition/GameMode.h"
#include "records/CumulativeData.h"
#include "records/PlayData.h"
#include "records/ScoreData.h"
#include "records/UserData.h"
#include "screens/ScoreScene.h"

namespace {

using nodesearch::countLabels;
using nodesearch::labels;

class ScoreSceneTest : public ScreenFixture {
protected:
    // The page ids are also the tags of the page nodes. The result is dereferenced at once, so the
    // id has to belong to a child of the scene.
    const engine::Node& page(ScoreScene& scene, const int id) { return *scene.findChildByTag(id); }

    // The arrows are tapped 96 points either side of x = 540, at x = 444 and x = 636. tapAt runs a
    // frame after the tap, so the new page can be read straight away.
    void tapPrevious() { tapAt({540.0f - 96.0f, 150.0f}); }
    void tapNext() { tapAt({540.0f + 96.0f, 150.0f}); }

    // A game whose mark is 85.33: 44 lines at 8,697 points a line.
    static PlayData goodGame()
    {
        PlayData game;
        game.totalLine = 44;
        game.totalScore = 44 * 8697;
        return game;
    }
};

TEST_F(ScoreSceneTest, FreshInstallShowsLevelOneZerosAndEmptyGames)
{
    ScoreScene* const scene = start(ScoreScene::create());
    EXPECT_EQ(scene->getCurrentPage(), ScoreScene::CumulativeDataMenu);
    const engine::Node& totals = page(*scene, ScoreScene::CumulativeDataMenu);
    EXPECT_TRUE(totals.isVisible());
    EXPECT_EQ(countLabels(totals, "1"), 1);
    EXPECT_EQ(countLabels(totals, "0"), 12);
    EXPECT_EQ(countLabels(totals, "プレイヤーレベル"), 1);

    // The colour is the second half of the pair; asking for it at 0.0 gives the value expected on
    // an empty game's mark.
    const PlayData::Color e = PlayData::EvaluationTextColorPair(0.0f).second;
    for (int id = ScoreScene::StandardHighscoreMenu; id <= ScoreScene::EndlessHistoryMenu; ++id) {
        const engine::Node& games = page(*scene, id);
        EXPECT_FALSE(games.isVisible()) << id;
        EXPECT_EQ(countLabels(games, " 1:"), 1) << id;
        EXPECT_EQ(countLabels(games, " 9:"), 1) << id;
        EXPECT_EQ(countLabels(games, "10:"), 1) << id;
        // Ten rows with two figures each, score and line count, give 20 zeros.
        EXPECT_EQ(countLabels(games, "0"), 20) << id;
        EXPECT_EQ(countLabels(games, "RANK"), 1) << id;
        const auto marks = labels(games, "E (0.00)");
        // front() below needs at least one mark, so a wrong count has to stop the test here.
        ASSERT_EQ(marks.size(), 10u) << id;
        EXPECT_EQ(marks.front()->textColor(), engine::Rgba(e.r, e.g, e.b, e.a));
    }
    EXPECT_EQ(countLabels(page(*scene, ScoreScene::StandardHighscoreMenu), "スタンダード  ハイスコア"), 1);
    EXPECT_EQ(countLabels(page(*scene, ScoreScene::EndlessHistoryMenu), "エンドレス  タイムライン"), 1);
}

TEST_F(ScoreSceneTest, RowsAreNumberedRightAligned)
{
    ScoreScene* const scene = start(ScoreScene::create());
    const engine::Node& games = page(*scene, ScoreScene::StandardHistoryMenu);
    const auto first = labels(games, " 1:");
    const auto tenth = labels(games, "10:");
    ASSERT_EQ(first.size(), 1u);
    ASSERT_EQ(tenth.size(), 1u);
    EXPECT_FLOAT_EQ(first.front()->position().x, tenth.front()->position().x) << "one column";
    EXPECT_GT(first.front()->position().y, tenth.front()->position().y) << "row 1 on top";
}

TEST_F(ScoreSceneTest, ArrowsStepThroughThePagesInACircle)
{
    ScoreScene* const scene = start(ScoreScene::create());
    struct Step {
        bool next;
        int page;
    };
    // The steps build on one another, starting at the totals page: previous wraps to the last
    // page, next wraps back to the first, and so on from there.
    const Step steps[] = {{false, ScoreScene::EndlessHistoryMenu}, {true, ScoreScene::CumulativeDataMenu},
                          {true, ScoreScene::StandardHighscoreMenu}, {false, ScoreScene::CumulativeDataMenu},
                          {false, ScoreScene::EndlessHistoryMenu}, {false, ScoreScene::EndlessHighscoreMenu}};
    for (const Step& step : steps) {
        step.next ? tapNext() : tapPrevious();
        EXPECT_EQ(scene->getCurrentPage(), step.page);
        for (int id = ScoreScene::CumulativeDataMenu; id <= ScoreScene::EndlessHistoryMenu; ++id) {
            EXPECT_EQ(page(*scene, id).isVisible(), id == step.page) << id;
        }
    }
    // NoMenu hides the page that is open without showing another.
    scene->Navigate(ScoreScene::NoMenu);
    for (int id = ScoreScene::CumulativeDataMenu; id <= ScoreScene::EndlessHistoryMenu; ++id) {
        EXPECT_FALSE(page(*scene, id).isVisible()) << id;
    }
}

TEST_F(ScoreSceneTest, StoredGamesShowTheirFiguresAndRankColour)
{
    const PlayData game = goodGame();
    ASSERT_NEAR(game.GetEvaluation(), 85.333f, 0.001f);
    // Place 0 of one table and slot 9 of the other, in different modes, so that a mixed-up mode,
    // table or row shows in the checks below.
    ASSERT_TRUE(ScoreData::setRankingData(GameMode::STANDARD, 0, game));
    ASSERT_TRUE(ScoreData::setHistoryData(GameMode::ENDLESS, 9, game));
    ScoreScene* const scene = start(ScoreScene::create());

    for (const int id : {ScoreScene::StandardHighscoreMenu, ScoreScene::EndlessHistoryMenu}) {
        const engine::Node& games = page(*scene, id);
        const auto marks = labels(games, "A (85.33)");
        ASSERT_EQ(marks.size(), 1u) << id;
        EXPECT_EQ(marks.front()->textColor(), engine::Rgba(127, 255, 127, 255));
        EXPECT_EQ(countLabels(games, "382,668"), 1) << id;
        EXPECT_EQ(countLabels(games, "44"), 1) << id;
        // One stored game leaves nine of the ten rows empty.
        EXPECT_EQ(countLabels(games, "E (0.00)"), 9) << id;
    }
    EXPECT_EQ(countLabels(page(*scene, ScoreScene::StandardHistoryMenu), "A (85.33)"), 0);
    const float top = labels(page(*scene, ScoreScene::StandardHighscoreMenu), "A (85.33)").front()->position().y;
    const float bottom = labels(page(*scene, ScoreScene::EndlessHistoryMenu), "A (85.33)").front()->position().y;
    EXPECT_GT(top, bottom) << "place 0 on the first row, slot 9 on the last";
}

TEST_F(ScoreSceneTest, TotalsPageShowsTheProfileAndTheTotals)
{
    PlayData totals;
    totals.playCount = 12;
    totals.totalScore = 1234567;
    // The two calls add up to 40 + 2 = 42 blocks, and the 40 is expected on a label of its own as
    // well. The values looked for all differ, so each should be found once.
    totals.AddShaveBlock(7, 40);
    totals.AddShaveBlock(3, 2);
    totals.AddMultiFallTop(31);
    ASSERT_TRUE(CumulativeData::Save(totals));
    ASSERT_TRUE(UserData::Save(23, 100));
    ScoreScene* const scene = start(ScoreScene::create());
    const engine::Node& page101 = page(*scene, ScoreScene::CumulativeDataMenu);
    for (const char* value : {"23", "12", "1,234,567", "42", "40", "31"}) {
        EXPECT_EQ(countLabels(page101, value), 1) << value;
    }
}

}  // namespace
