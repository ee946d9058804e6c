// The replay viewer: it shows the game as it was played, frame for frame, seeks by
// playing again from the start, and plays on from a board without a trace in the
// records.
#include <filesystem>
#include <memory>

#include "SceneFixture.h"
#include "condition/DebugSetting.h"
#include "platform/Director.h"
#include "platform/EventDispatcher.h"
#include "records/ReplayShelf.h"
#include "records/ScoreData.h"
#include "records/SuspendData.h"
#include "screens/ReplayScene.h"

namespace {

constexpr long dayOfFrames = 24L * 60 * 60 * 60;

class ReplayViewerTest : public SceneFixture {
protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
        DebugSetting::isAutoPlay = true;
        DebugSetting::autoPlayMode = 0;
        startScene();
        for (long frame = 0; frame < dayOfFrames && game().phase != GamePhase::Over; ++frame) {
            step();
        }
        replay = std::make_shared<ReplayData>(scene->replay());
        DebugSetting::isAutoPlay = false;
    }

    void TearDown() override
    {
        DebugSetting::isAutoPlay = false;
        SceneFixture::TearDown();
    }

    ReplayScene* open(ReplayScene::View view)
    {
        ReplayScene* viewer = ReplayScene::create(replay, [] { return engine::Scene::create(); }, view);
        engine::Director::getInstance().runScene(viewer);
        step();
        return running();
    }

    static ReplayScene* running()
    {
        return dynamic_cast<ReplayScene*>(engine::Director::getInstance().runningScene());
    }

    // The board a replay reaches after `frames` frames, played without a screen.
    SuspendData::State boardAfter(long frames) const
    {
        ReplaySession again(*replay);
        while (again.frame() < frames && again.step()) {
        }
        return again.session().snapshot();
    }

    std::shared_ptr<const ReplayData> replay;
};

TEST_F(ReplayViewerTest, ItShowsTheBoardOfEveryFrameAtEachSpeed)
{
    ASSERT_TRUE(replay->finished);
    for (const int speed : {1, 2, 4}) {
        SCOPED_TRACE(speed);
        ReplayScene* viewer = open({1000, false, speed});
        ASSERT_NE(viewer, nullptr);
        const long shown = viewer->view().frame;
        EXPECT_EQ(shown, 1000 + speed);
        step(30);
        EXPECT_EQ(viewer->view().frame, shown + 30L * speed);
        EXPECT_EQ(viewer->session().snapshot(), boardAfter(viewer->view().frame));
    }
}

TEST_F(ReplayViewerTest, PausedItMovesOnlyByTheFrameStep)
{
    ReplayScene* viewer = open({600, true, 1});
    step(20);
    EXPECT_EQ(viewer->view().frame, 600);
    pressKey(engine::Key::F);
    step();
    EXPECT_EQ(viewer->view().frame, 601);
    pressKey(engine::Key::P);
    step(10);
    EXPECT_EQ(viewer->view().frame, 611);
}

// Without a pointer: the first arrow shows the focus on the first button, the
// arrows walk the bar (a pad's d-pad comes as the same keys), Enter presses.
TEST_F(ReplayViewerTest, TheFocusOutlineWorksTheBarWithoutAPointer)
{
    ReplayScene* viewer = open({600, true, 1});
    for (const engine::Key key : {engine::Key::Right, engine::Key::Right, engine::Key::Right, engine::Key::Right}) {
        pressKey(key);
        step();
    }
    pressKey(engine::Key::Enter);
    step();
    EXPECT_EQ(viewer->view().frame, 601) << "the fourth button steps a frame";
    pressKey(engine::Key::Left);
    step();
    pressKey(engine::Key::Enter);
    step();
    EXPECT_FALSE(viewer->view().paused) << "the third button plays";
}

TEST_F(ReplayViewerTest, SeekingPlaysAgainFromTheStartToTheFrameAsked)
{
    ReplayScene* viewer = open({1200, true, 1});
    viewer->seek(4000);
    step();
    ReplayScene* there = running();
    ASSERT_NE(there, nullptr);
    ASSERT_NE(there, viewer);
    EXPECT_EQ(there->view().frame, 4000);
    EXPECT_TRUE(there->view().paused);
    EXPECT_EQ(there->session().snapshot(), boardAfter(4000));
    there->seek(replay->frames() + 999);
    step();
    EXPECT_EQ(running()->view().frame, replay->frames());
}

// "Play on from here": a game from the board shown, which leaves no history, no
// ranking, no snapshot and no replay behind.
TEST_F(ReplayViewerTest, PlayingOnFromABoardLeavesNothingInTheRecords)
{
    PlayData newest;
    ASSERT_TRUE(ScoreData::getHistoryData(GameMode::ENDLESS, 0, newest));
    const auto replaysBefore = std::distance(std::filesystem::directory_iterator(ReplayShelf::folder()), {});
    ReplayScene* viewer = open({3000, true, 1});
    const SuspendData::State board = viewer->session().snapshot();
    viewer->playOn();
    step(40);
    auto* practice = dynamic_cast<GameMainScene*>(engine::Director::getInstance().runningScene());
    ASSERT_NE(practice, nullptr);
    EXPECT_EQ(practice->session().snapshot().cells, board.cells);
    EXPECT_EQ(practice->session().score.points, board.points);
    scene = practice;
    DebugSetting::isAutoPlay = true;
    for (long frame = 0; frame < 200 && game().phase != GamePhase::Main; ++frame) {
        step();
    }
    engine::Director::getInstance().events().dispatch(GameMainScene::backgroundEventName);
    EXPECT_FALSE(SuspendData::Exists(GameMode::ENDLESS));
    for (long frame = 0; frame < dayOfFrames && game().phase != GamePhase::Over; ++frame) {
        step();
    }
    ASSERT_EQ(game().phase, GamePhase::Over);
    step();
    PlayData newestAfter;
    ASSERT_TRUE(ScoreData::getHistoryData(GameMode::ENDLESS, 0, newestAfter));
    EXPECT_EQ(newestAfter, newest);
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(ReplayShelf::folder()), {}), replaysBefore);
}

} // namespace
