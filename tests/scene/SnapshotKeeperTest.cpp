// The game in play kept while it is played: the snapshot as play starts or resumes,
// after every new line and at least every five seconds of play; a snapshot that
// cannot be written said once on screen; the desktop's way out told when the game
// in play was not kept.
#include "SceneFixture.h"

#include <filesystem>
#include <vector>

#include "platform/host/Director.h"
#include "play/SnapshotKeeper.h"
#include "records/ReplayShelf.h"
#include "records/SaveData.h"
#include "records/SuspendData.h"
#include "screens/AppDelegate.h"

namespace {

class SnapshotKeeperTest : public SceneFixture {
protected:
    // Removes the stored snapshot and says whether there was one: a write since the
    // last call.
    bool takeWrite() const
    {
        const bool written = SuspendData::Exists(condition.gameMode);
        if (written) {
            SuspendData::Remove(condition.gameMode);
        }
        return written;
    }

    void playUntilMain()
    {
        startScene();
        while (game().phase != GamePhase::Main) {
            step();
        }
    }
};

TEST_F(SnapshotKeeperTest, WrittenAsPlayStartsAfterEveryNewLineAndAtLeastEveryFiveSeconds)
{
    playUntilMain();
    ASSERT_TRUE(takeWrite()) << "the first frame of play writes the snapshot";
    std::vector<int> writes{0};
    int newLines = 0;
    int frame = 0;
    // Holding the slide now and then brings new lines in between stretches of none.
    for (frame = 1; frame <= 3000 && game().phase == GamePhase::Main; ++frame) {
        if (frame % 1000 == 100) {
            runner->keyDown(engine::Key::Down);
        } else if (frame % 1000 == 200) {
            runner->keyUp(engine::Key::Down);
        }
        const int lines = game().linesPushed;
        step();
        const bool written = takeWrite();
        if (written) {
            writes.push_back(frame);
        }
        if (game().linesPushed != lines && game().phase == GamePhase::Main) {
            ++newLines;
            EXPECT_TRUE(written) << "a new line at frame " << frame << " was not kept";
        }
    }
    ASSERT_GT(frame, 2 * SnapshotKeeper::intervalFrames) << "the game ended too soon to show the interval";
    ASSERT_GT(newLines, 0);
    for (std::size_t i = 1; i < writes.size(); ++i) {
        EXPECT_LE(writes[i] - writes[i - 1], SnapshotKeeper::intervalFrames) << "between frames " << writes[i - 1]
                                                                             << " and " << writes[i];
    }
    // Not a write every frame: one a new line, one an interval.
    EXPECT_LE(static_cast<int>(writes.size()), 1 + newLines + frame / SnapshotKeeper::intervalFrames);
}

// A simulated game (the simulator's, thousands of times faster than play) is not
// kept as it goes: neither its snapshot nor its replay so far is ever written.
TEST_F(SnapshotKeeperTest, AGameNotKeptInPlayWritesNoSnapshotAndNoReplaySoFar)
{
    keepInPlay = false;
    playUntilMain();
    const int lines = game().linesPushed;
    runner->keyDown(engine::Key::Down);
    for (int frame = 0; frame < 2 * SnapshotKeeper::intervalFrames && game().phase == GamePhase::Main; ++frame) {
        step();
        ASSERT_FALSE(SuspendData::Exists(condition.gameMode)) << "frame " << frame;
    }
    runner->keyUp(engine::Key::Down);
    EXPECT_GT(game().linesPushed, lines) << "new lines came in and were not kept";
    EXPECT_FALSE(std::filesystem::exists(ReplayShelf::inProgressPath(condition.gameMode)));
}

TEST_F(SnapshotKeeperTest, TheFramesOfAPauseDoNotCount)
{
    playOnEmptyBoard();
    game().scrollFreeze = 100000;  // no new line in this test
    takeWrite();
    step(SnapshotKeeper::intervalFrames - 10);
    ASSERT_FALSE(takeWrite());
    engine::Director::getInstance().pause();
    step(SnapshotKeeper::intervalFrames);
    EXPECT_FALSE(takeWrite()) << "a paused game's frames were counted";
    engine::Director::getInstance().resume();
    step(10);
    EXPECT_TRUE(takeWrite());
}

// A kill after a resume must not bring back the snapshot the game was resumed from.
TEST_F(SnapshotKeeperTest, AResumedGameIsKeptAgainAsSoonAsPlayResumes)
{
    playOnEmptyBoard();
    game().score.points = 777;
    ASSERT_TRUE(SuspendData::Save(game().snapshot()));
    resume = true;
    startScene();
    step();
    resume = false;
    ASSERT_EQ(game().score.points, 777);
    // Whatever is stored now is not what the resumed game will be.
    ASSERT_TRUE(SaveData::Save(SuspendData::GetSaveKey(GameMode::ENDLESS), {1, 2, 3}));
    while (game().phase != GamePhase::Main) {
        step();
    }
    SuspendData::State stored;
    ASSERT_TRUE(SuspendData::Load(condition.gameMode, stored));
    EXPECT_EQ(stored.points, 777);
    EXPECT_EQ(stored.cells, game().snapshot().cells);
}

TEST_F(SnapshotKeeperTest, ASnapshotThatCannotBeWrittenIsSaidOnceOnScreen)
{
    playOnEmptyBoard();
    game().scrollFreeze = 100000;
    ASSERT_EQ(scene->findChild("store_notice"), nullptr);
    engine::KeyValueStore::setReadOnly(true);
    step(SnapshotKeeper::intervalFrames);
    engine::Node* notice = scene->findChild("store_notice");
    ASSERT_NE(notice, nullptr) << "the failed write was not said";
    step(5 * 60);
    EXPECT_EQ(scene->findChild("store_notice"), nullptr) << "the notice stays over the board";
    step(3 * SnapshotKeeper::intervalFrames);
    EXPECT_EQ(scene->findChild("store_notice"), nullptr) << "said again";
    EXPECT_EQ(game().phase, GamePhase::Main);
    engine::KeyValueStore::setReadOnly(false);
}

// The desktop's ways out (a closed window, a signal, the script's quit) end with a
// failure when the game in play could not be kept; with nothing in play, they keep
// everything there is.
TEST_F(SnapshotKeeperTest, TheBackgroundTellsWhetherTheGameInPlayWasKept)
{
    struct Case {
        bool inMain;
        bool writable;
        bool kept;
    };
    for (const Case c : {Case{true, true, true}, Case{true, false, false}, Case{false, false, true}}) {
        startScene();
        step();
        if (c.inMain) {
            scene->initGameMain();
        }
        engine::KeyValueStore::setReadOnly(!c.writable);
        AppDelegate app(AppDelegate::Ads::Off);
        app.enterBackground();
        EXPECT_EQ(app.keptInPlay(), c.kept) << "in Main " << c.inMain << ", writable " << c.writable;
        app.enterForeground();
        engine::KeyValueStore::setReadOnly(false);
    }
}

}  // namespace
