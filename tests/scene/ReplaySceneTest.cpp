// Every game played in the scene leaves a replay that plays again to the game's own
// result: by keys or by the autoplayer, in one go or quit and resumed.
#include <filesystem>
#include <random>
#include <set>
#include <string>

#include "SceneFixture.h"
#include "condition/DebugSetting.h"
#include "platform/input/EventDispatcher.h"
#include "play/ReplaySession.h"
#include "records/ReplayFile.h"
#include "records/ReplayShelf.h"
#include "records/ScoreData.h"
#include "records/SuspendData.h"

namespace {

constexpr int bannerFrames = 3 * 60;
constexpr long dayOfFrames = 24L * 60 * 60 * 60;

class ReplaySceneTest : public SceneFixture {
protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
        DebugSetting::isAutoPlay = true;
        DebugSetting::autoPlayMode = 0;
    }

    void TearDown() override
    {
        DebugSetting::isAutoPlay = false;
        DebugSetting::autoPlayMode = 0;
        SceneFixture::TearDown();
    }

    bool over() const
    {
        const GamePhase phase = scene->session().phase;
        return phase == GamePhase::Over || phase == GamePhase::Result;
    }

    void playToTheEnd()
    {
        for (long frame = 0; frame < dayOfFrames && !over(); ++frame) {
            step();
        }
        ASSERT_TRUE(over());
    }

    // Quits the game as the pause dialog's way home does, then starts the scene
    // again on its snapshot, as "continue" does.
    void quitAndResume()
    {
        engine::Director::getInstance().events().dispatch(GameMainScene::backgroundEventName);
        ASSERT_TRUE(SuspendData::Exists(condition.gameMode));
        resume = true;
        startScene();
        step();
        resume = false;
    }

    // The replay the scene kept, read back from its file, played again.
    void expectTheFileReplaysToTheRecord()
    {
        PlayData entry;
        ASSERT_TRUE(ScoreData::getHistoryData(condition.gameMode, 0, entry));
        const std::string path = ReplayShelf::pathFor(condition.gameMode, entry);
        ReplayData replay;
        std::string why;
        ASSERT_TRUE(ReplayFile::Load(path, replay, why)) << path << ": " << why;
        EXPECT_EQ(replay, scene->replay());
        ASSERT_TRUE(replay.finished);
        EXPECT_EQ(replay.result.record, entry);
        ASSERT_TRUE(ReplaySession::check(replay, why)) << why;
        ReplaySession again(replay);
        again.run();
        EXPECT_TRUE(again.ended());
        EXPECT_TRUE(again.consistent());
        EXPECT_EQ(again.frame(), replay.frames());
        EXPECT_EQ(again.result(), replay.result);
        EXPECT_FALSE(std::filesystem::exists(ReplayShelf::inProgressPath(replay.condition.gameMode)));
    }
};

TEST_F(ReplaySceneTest, AnAutoplayedGameReplaysToItsRecord)
{
    for (const GameCondition& chosen : {endlessEasy(), standardEasy()}) {
        condition = chosen;
        startScene();
        playToTheEnd();
        expectTheFileReplaysToTheRecord();
        EXPECT_EQ(scene->replay().segments.size(), 1u);
    }
}

// Keys pressed at random, held and let go, then the autoplayer takes over to end it.
TEST_F(ReplaySceneTest, AGameByKeysReplaysToItsRecord)
{
    DebugSetting::isAutoPlay = false;
    startScene();
    step(bannerFrames + 2);
    std::mt19937 hands(31);
    const engine::Key keys[] = {engine::Key::Left, engine::Key::Right, engine::Key::Z, engine::Key::X,
                                engine::Key::Down, engine::Key::C};
    for (int frame = 0; frame < 3000 && game().phase == GamePhase::Main; ++frame) {
        if (hands() % 6 == 0) {
            pressKey(keys[hands() % 6]);
        }
        step();
    }
    DebugSetting::isAutoPlay = true;
    playToTheEnd();
    expectTheFileReplaysToTheRecord();
}

TEST_F(ReplaySceneTest, AGameQuitAndResumedTwiceHasOneReplayFromItsFirstFrame)
{
    startScene();
    step(bannerFrames + 600);
    quitAndResume();
    step(bannerFrames + 900);
    quitAndResume();
    playToTheEnd();
    const ReplayData& replay = scene->replay();
    ASSERT_EQ(replay.segments.size(), 3u);
    EXPECT_TRUE(replay.segments[0].snapshot.empty());
    EXPECT_FALSE(replay.segments[1].snapshot.empty());
    EXPECT_NE(replay.segments[1].seed, replay.segments[2].seed);
    expectTheFileReplaysToTheRecord();
}

// A snapshot kept without its replay (the file lost) still ends in a replay: one
// that starts at the snapshot.
TEST_F(ReplaySceneTest, AResumeWithoutItsReplayStartsTheReplayAtTheSnapshot)
{
    startScene();
    step(bannerFrames + 600);
    engine::Director::getInstance().events().dispatch(GameMainScene::backgroundEventName);
    std::filesystem::remove(ReplayShelf::inProgressPath(condition.gameMode));
    resume = true;
    startScene();
    step();
    resume = false;
    playToTheEnd();
    ASSERT_EQ(scene->replay().segments.size(), 1u);
    EXPECT_FALSE(scene->replay().segments[0].snapshot.empty());
    expectTheFileReplaysToTheRecord();
}

// The folder keeps the replays of the ranking and the history, and no other.
TEST_F(ReplaySceneTest, TheShelfHoldsOneReplayPerRankingOrHistoryEntry)
{
    for (int game = 0; game < 13; ++game) {
        startScene();
        playToTheEnd();
    }
    std::set<std::string> expected;
    for (std::uint32_t i = 0; i < ScoreData::Entries; ++i) {
        PlayData entry;
        for (const bool ranking : {true, false}) {
            const bool read = ranking ? ScoreData::getRankingData(GameMode::ENDLESS, i, entry)
                                      : ScoreData::getHistoryData(GameMode::ENDLESS, i, entry);
            if (read) {
                expected.insert(ReplayShelf::pathFor(GameMode::ENDLESS, entry));
            }
        }
    }
    std::set<std::string> found;
    for (const auto& file : std::filesystem::directory_iterator(ReplayShelf::folder())) {
        found.insert(file.path().string());
    }
    EXPECT_EQ(found, expected);
    EXPECT_GE(found.size(), ScoreData::Entries);
}

} // namespace

namespace {

// A command slipped into a finished game's frames (a catch, a shot, a slide here and
// there) leads somewhere else: the replay no longer verifies.
TEST_F(ReplaySceneTest, ACommandAddedPlaysToAnotherResult)
{
    startScene();
    playToTheEnd();
    ReplayData changed = scene->replay();
    std::vector<ReplayData::Run>& runs = changed.segments[0].runs;
    FrameCommand extra;
    extra.setInPlay();
    extra.take(PlayCommand{0, true, true, false, false, false});
    for (std::size_t at = runs.size() / 4; at < runs.size(); at += runs.size() / 4) {
        runs.insert(runs.begin() + static_cast<std::ptrdiff_t>(at), {1, extra.value()});
    }
    ReplaySession again(changed);
    again.run();
    EXPECT_NE(again.result(), changed.result);
}

} // namespace
