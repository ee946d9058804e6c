/*
 * Draws the score, achievement and help screens over stored records and checks chosen pixels of
 * the captured frames. The fixture fills a temporary data directory before a test creates its
 * screen; each test then draws, captures and samples. Text is checked only as near-white pixels
 * along a line, so wording is left to whoever looks at the PNGs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "NodeSearch.h"
#include "condition/GameMode.h"
#include "platform/host/Director.h"
#include "platform/host/HeadlessRunner.h"
#include "platform/draw/Image.h"
#include "platform/input/ScrollView.h"
#include "records/CumulativeData.h"
#include "records/PlayData.h"
#include "records/ScoreData.h"
#include "records/UserData.h"
#include "screens/AchievementScene.h"
#include "screens/HelpScene.h"
#include "screens/ScoreScene.h"
#include "support/TempDataDir.h"

namespace {

// The record screens and the help drawn for real over a few stored games; each frame
// is kept as a PNG for a look and checked where its main parts should be.
class RecordScreensPictureTest : public TempDataDir {
protected:
    // The base class comes first, so that the directory is set up before anything is saved. A
    // failed ASSERT here makes gtest skip the test's body, so no screen is judged on half the
    // records.
    void SetUp() override
    {
        TempDataDir::SetUp();
        PlayData game;
        game.totalLine = 44;
        game.totalScore = 44 * 8697;
        game.playCount = 1;
        game.AddShaveBlock(7, 60);
        game.AddMultiShaveTop(8);
        ASSERT_TRUE(ScoreData::addRankingData(GameMode::STANDARD, game));
        ASSERT_TRUE(ScoreData::addHistoryData(GameMode::STANDARD, game));
        ASSERT_TRUE(CumulativeData::Add(game));
        ASSERT_TRUE(UserData::Save(4, 1200));
    }

    // Runs 30 frames before the capture. A failed save marks the test as failed but still returns
    // the frame, so the pixel checks go on.
    engine::Image draw(engine::Scene* scene, const std::string& png)
    {
        engine::Director::getInstance().runScene(scene);
        runner.step(30);
        engine::Image frame = runner.capture();
        EXPECT_TRUE(frame.savePng(png));
        return frame;
    }

    // The brightest pixel on a horizontal line: white text shows up on the dimmed
    // background.
    static int brightestAlong(const engine::Image& frame, const float y, const float x0, const float x1)
    {
        // Samples every second pixel, both ends included: 300 to 780 takes 241 samples. Brightness
        // is r + g + b, at most 765, and an empty range gives 0.
        int brightest = 0;
        for (float x = x0; x <= x1; x += 2.0f) {
            const engine::Rgba pixel = engine::HeadlessRunner::pixelAt(frame, {x, y});
            brightest = std::max(brightest, pixel.r + pixel.g + pixel.b);
        }
        return brightest;
    }

    // A member, so each test gets its own runner, built before SetUp runs.
    engine::HeadlessRunner runner;
};

// The checks ask for more than this sum of 750, so a pixel passes only if its three channels
// average above 250 of 255.
constexpr int White = 3 * 250;

TEST_F(RecordScreensPictureTest, ScoreScreenPages)
{
    ScoreScene* const scene = ScoreScene::create();
    const engine::Image totals = draw(scene, "score-totals.png");
    EXPECT_GT(brightestAlong(totals, 14.0f * 120.0f, 300.0f, 780.0f), White) << "the title";
    EXPECT_GT(brightestAlong(totals, 12.5f * 120.0f, 60.0f, 400.0f), White) << "the first caption";
    scene->Navigate(ScoreScene::StandardHighscoreMenu);
    const engine::Image ranking = draw(scene, "score-ranking.png");
    EXPECT_GT(brightestAlong(ranking, 11.0f * 120.0f, 300.0f, 640.0f), White) << "the best game's score";
}

TEST_F(RecordScreensPictureTest, AchievementsScreen)
{
    AchievementScene* const scene = AchievementScene::create();
    const engine::Image top = draw(scene, "achievements.png");
    EXPECT_GT(brightestAlong(top, 14.0f * 120.0f, 300.0f, 780.0f), White) << "the title";

    // Scrolled to the bottom: 2102, 2103, 2201 (reached: a step of 8), 2202, 2203.
    auto* const list = nodesearch::findFirst<engine::ScrollView>(*scene);
    list->setScrollOffset(list->maxScrollOffset());
    const engine::Image bottom = draw(scene, "achievements-bottom.png");
    const engine::Vec2 listCorner = list->position();
    // Heights grow upwards and rows are 240 high, so the third row from the bottom, 2201, has its
    // middle at 2.5 * 240 = 600 above the list's corner, and 2202 below it at 360. Both are
    // sampled 40 higher.
    const engine::Vec2 reachedMedal = listCorner + engine::Vec2{12.0f + 128.0f, 2.5f * 240.0f};
    const engine::Vec2 openMedal = listCorner + engine::Vec2{12.0f + 128.0f, 1.5f * 240.0f};
    const engine::Rgba orange = engine::HeadlessRunner::pixelAt(bottom, reachedMedal + engine::Vec2{0.0f, 40.0f});
    EXPECT_GT(orange.r, 200);
    EXPECT_LT(orange.b, 120);
    // Blue tells the two medals apart: below 120 on the reached one, above 150 here.
    const engine::Rgba plain = engine::HeadlessRunner::pixelAt(bottom, openMedal + engine::Vec2{0.0f, 40.0f});
    EXPECT_GT(plain.b, 150) << "an open goal's medal is only a faint grey";
}

TEST_F(RecordScreensPictureTest, HelpScreen)
{
    const engine::Image frame = draw(HelpScene::create(), "help.png");
    EXPECT_GT(brightestAlong(frame, 14.0f * 120.0f, 300.0f, 780.0f), White) << "the title";
}

}  // namespace
