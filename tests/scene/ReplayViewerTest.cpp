// The replay viewer: it shows the game as it was played, frame for frame, with its
// banners, seeks by playing again from the start, and plays on from a board without
// a trace in the records.
#include <filesystem>
#include <memory>
#include <string>

#include "SceneFixture.h"
#include "condition/DebugSetting.h"
#include "platform/host/Director.h"
#include "platform/input/EventDispatcher.h"
#include "platform/draw/Label.h"
#include "play/GameBanners.h"
#include "records/ReplayShelf.h"
#include "records/ScoreData.h"
#include "records/SuspendData.h"
#include "screens/ReplayScene.h"
#include "screens/ReplayText.h"

namespace {

constexpr long dayOfFrames = 24L * 60 * 60 * 60;

class ReplayViewerTest : public SceneFixture {
protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
        replay = autoplayed();
    }

    // A game of the condition played to its result by the autoplayer, and its replay.
    std::shared_ptr<const ReplayData> autoplayed()
    {
        DebugSetting::isAutoPlay = true;
        DebugSetting::autoPlayMode = 0;
        startScene();
        for (long frame = 0; frame < dayOfFrames && game().phase != GamePhase::Over && game().phase != GamePhase::Result;
             ++frame) {
            step();
        }
        DebugSetting::isAutoPlay = false;
        return std::make_shared<ReplayData>(scene->replay());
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

    // The game as if quit after its first runs of play and resumed on the board they
    // reached, its READY frames recorded again; `resumedAt` is the resume's frame.
    std::shared_ptr<const ReplayData> quitAndResumed(long& resumedAt) const
    {
        const std::vector<ReplayData::Run>& runs = replay->segments[0].runs;
        ReplayData quit = *replay;
        quit.segments[0].runs.clear();
        std::size_t next = 0;
        while (next < runs.size() && quit.frames() < 600) {
            quit.segments[0].runs.push_back(runs[next++]);
        }
        resumedAt = quit.frames();
        ReplaySession played(quit);
        played.run();
        ReplayData::Segment part{replay->segments[0].seed + 1, SuspendData::sealed(played.session().snapshot()),
                                 {runs.front()}};
        part.runs.insert(part.runs.end(), runs.begin() + static_cast<long>(next), runs.end());
        quit.segments.push_back(part);
        return std::make_shared<ReplayData>(quit);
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

// The banners come where the game showed them: READY as a new or resumed part of
// the game begins, the clear or failed banner as it ends (opened there or played
// onto it); the state beside the clock still says how it ended once they have gone.
TEST_F(ReplayViewerTest, ItShowsTheGamesBannersWhereTheGameDid)
{
    long resumedAt = 0;
    const std::shared_ptr<const ReplayData> resumed = quitAndResumed(resumedAt);
    const std::shared_ptr<const ReplayData> failed = replay;
    // A standard game cleared at its fifth line, well before the autoplayer could fail.
    condition = GameCondition{GameMode::STANDARD, GameDifficulty::EASY, ConditionType::REACH_LINES, 5,
                              ConditionType::NONE, 0};
    SeedSource::fix(4242);
    const std::shared_ptr<const ReplayData> cleared = autoplayed();
    ASSERT_EQ(game().phase, GamePhase::Result);
    const long end = failed->frames();
    const struct {
        const char* what;
        std::shared_ptr<const ReplayData> replay;
        long frame;
        int frames;
        const char* banner;
        const Text* state;
    } cases[] = {
        {"opened at the start", failed, 0, 0, GameBanners::readyName, &ReplayText::playing},
        {"opened in play", failed, 1000, 0, nullptr, &ReplayText::playing},
        {"played onto the end", failed, end - 3, 10, GameBanners::failedName, &ReplayText::ended},
        {"opened at the end", failed, end, 0, GameBanners::failedName, &ReplayText::ended},
        {"a cleared game's end", cleared, cleared->frames() - 3, 200, GameBanners::clearName, &ReplayText::cleared},
        {"played onto a resumed part", resumed, resumedAt - 2, 5, GameBanners::readyName, &ReplayText::playing},
        {"in play after the resume", resumed, resumedAt + 400, 0, nullptr, &ReplayText::playing},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        replay = c.replay;
        open({c.frame, false, 1});
        step(c.frames);
        ReplayScene* viewer = running();
        ASSERT_NE(viewer, nullptr);
        for (const char* name : {GameBanners::readyName, GameBanners::clearName, GameBanners::failedName}) {
            const bool expected = c.banner != nullptr && std::string(c.banner) == name;
            EXPECT_EQ(viewer->findChild(name) != nullptr, expected) << name;
        }
        const auto* state = viewer->findChild<engine::Label>("replay_state");
        ASSERT_NE(state, nullptr);
        EXPECT_EQ(state->text(), std::string(ReplayText::replay) + "  " + c.state->get());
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
