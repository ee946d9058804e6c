// The daily challenge's game: the day's lines whatever else ran, its end kept in the
// daily records alone, its snapshot apart from the ordinary standard game's, its
// result leading back to the daily screen.
#include "SceneFixture.h"

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "condition/DailyCondition.h"
#include "play/DailyGame.h"
#include "play/GameSession.h"
#include "platform/draw/Label.h"
#include "records/CumulativeData.h"
#include "records/DailyClock.h"
#include "records/DailyRecords.h"
#include "records/DailyReplays.h"
#include "records/DailySuspend.h"
#include "records/ReplayFile.h"
#include "records/ReplayShelf.h"
#include "records/ScoreData.h"
#include "records/SuspendData.h"
#include "records/UserData.h"
#include "rules/CalendarDay.h"
#include "screens/DailyScene.h"
#include "screens/HomeScene.h"

namespace {

// Plays short daily games through the game scene, then reads the records, snapshots and replays
// back from their stores. The day must be chosen before the scene starts: chooseDaily() sets both
// DailyCondition::day and the fixture's condition, and pauseDailyGame() calls it itself. After
// that, failGame() or a pause makes the game write what the tests check. The clock and the chosen
// day live outside the fixture, so SetUp() pins the clock to 1 January 2027 and TearDown() lets go
// of both.
class DailyGameTest : public SceneFixture {
protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
        DailyClock::fix(*CalendarDay::of(2027, 1, 1));
        day = DailyClock::today().number();
    }

    void TearDown() override
    {
        DailyClock::release();
        DailyCondition::day = DailyCondition::NoDay;
        SceneFixture::TearDown();
    }

    void chooseDaily(const std::int32_t which)
    {
        DailyCondition::day = which;
        condition = DailyCondition::condition();
    }

    // The numbers of the board and the next line once the first lines are in.
    std::vector<int> firstLines()
    {
        startScene();
        step(200);
        std::vector<int> numbers;
        // Row -1 is the next line, so the list holds (rows + 1) times columns numbers in a fixed
        // order, and two games compare equal only when each cell matches.
        for (int row = -1; row < GameSession::rows; ++row) {
            for (int column = 0; column < GameSession::columns; ++column) {
                numbers.push_back(game().field.get(column, row).number);
            }
        }
        return numbers;
    }

    // A daily game of `day` in play with a 5 at the top of column 3 and `lines`
    // lines, paused (its snapshot written) and the pause dialog answered.
    void pauseDailyGame(const std::uint32_t lines)
    {
        chooseDaily(day);
        playOnEmptyBoard();
        game().field.set(3, 0, 5, nullptr);
        // Set before Escape, because the snapshot is written at the pause and must carry both this
        // count and the 5 that the tests look for after resuming.
        game().playData.totalLine = lines;
        pressKey(engine::Key::Escape);
        engine::Director::getInstance().resume();
    }

    // Ends the game in play as failed and lets its records be written.
    void failGame()
    {
        // A block in row 10 ends the game within two frames. The phase is then Failed, with Over
        // still to come, yet callers read the records right after this. A failed ASSERT here
        // leaves only this helper, not the test that called it.
        game().field.set(0, 10, 1, nullptr);
        step(2);
        ASSERT_EQ(game().phase, GamePhase::Failed);
    }

    std::int32_t day = 0;
};

TEST_F(DailyGameTest, TheSameDayDealsTheSameLinesWhateverTheSeedSource)
{
    chooseDaily(day);
    const std::vector<int> first = firstLines();
    // Another seed between two games of one day: if the daily lines took anything from SeedSource,
    // the second list would differ from the first.
    SeedSource::fix(999);
    chooseDaily(day);
    EXPECT_EQ(firstLines(), first);
    chooseDaily(day + 1);
    EXPECT_NE(firstLines(), first) << "the next day has a board of its own";
}

TEST_F(DailyGameTest, ItsEndIsOneAttemptOfTheDayAndNothingElse)
{
    // An ordinary standard game left in play, and a profile, before the daily game.
    condition = standardEasy();
    // The stored 321 points and 2500 experience differ from what the daily game scores, so the
    // checks at the end can tell data left alone from data written over.
    SuspendData::State ordinary;
    ordinary.gameCondition = standardEasy();
    ordinary.playData.totalScore = 321;
    ASSERT_TRUE(SuspendData::Save(ordinary));
    ASSERT_TRUE(UserData::Save(3, 2500));

    chooseDaily(day);
    playOnEmptyBoard();
    game().playData.totalScore = 4567;
    game().playData.totalLine = 12;
    failGame();

    const DailyRecords records = DailyRecords::Load();
    ASSERT_NE(records.find(day), nullptr);
    EXPECT_EQ(*records.find(day), (DailyRecords::Day{day, 4567, 12, 1}));
    PlayData totals;
    // Nothing stored and totals with no plays both pass; only a load that succeeds with a play
    // count above zero fails. The rankings and histories below are read the same way.
    EXPECT_FALSE(CumulativeData::Load(totals) && totals.playCount > 0) << "no totals, so no experience either";
    for (const GameMode mode : {GameMode::STANDARD, GameMode::ENDLESS}) {
        PlayData entry;
        EXPECT_FALSE(ScoreData::getRankingData(mode, 0, entry) && entry.playCount > 0);
        EXPECT_FALSE(ScoreData::getHistoryData(mode, 0, entry) && entry.playCount > 0);
    }
    condition = standardEasy();
    SuspendData::State kept;
    ASSERT_TRUE(SuspendData::Load(GameMode::STANDARD, kept)) << "the ordinary game left in play is still there";
    EXPECT_EQ(kept.playData.totalScore, 321u);
    std::uint32_t level = 0;
    std::uint32_t experience = 0;
    ASSERT_TRUE(UserData::Load(level, experience));
    EXPECT_EQ(experience, 2500u);
}

TEST_F(DailyGameTest, APausedDailyGameResumesAsTheDailyGameOfItsDay)
{
    pauseDailyGame(7);
    EXPECT_FALSE(SuspendData::Exists(GameMode::STANDARD)) << "the ordinary snapshot is not touched";
    std::int32_t stored = DailyCondition::NoDay;
    ASSERT_TRUE(DailySuspend::LoadDay(stored));
    EXPECT_EQ(stored, day);

    // Resumed later, after an ordinary game was chosen and left.
    DailyCondition::day = DailyCondition::NoDay;
    chooseDaily(day);
    resume = true;
    startScene();
    step();
    EXPECT_EQ(game().field.get(3, 0).number, 5);
    EXPECT_EQ(game().playData.totalLine, 7u);
    EXPECT_EQ(DailyCondition::day, day);
    scene->initGameMain();
    step();
    failGame();
    ASSERT_NE(DailyRecords::Load().find(day), nullptr);
    EXPECT_FALSE(DailySuspend::LoadDay(stored)) << "the snapshot goes with the game's end";
    PlayData totals;
    EXPECT_FALSE(CumulativeData::Load(totals) && totals.playCount > 0);
}

TEST_F(DailyGameTest, AResumedDailyGameGoesOnWithTheSameSeedEveryTime)
{
    pauseDailyGame(20);
    for (const std::uint32_t source : {1u, 2u}) {
        // Neither pass ends the game, so the snapshot with 20 lines is still there for the second
        // pass, now under another seed source.
        SeedSource::fix(source);
        chooseDaily(day);
        resume = true;
        startScene();
        step();
        ASSERT_EQ(game().field.get(3, 0).number, 5) << source;
        EXPECT_EQ(game().lineSeed, DailyGame::resumedSeed(day, 20)) << "pausing cannot redraw the lines to come";
    }
    // Both the day and the line count go into the seed: one line more, or the next day, gives
    // another one.
    EXPECT_NE(DailyGame::resumedSeed(day, 20), DailyGame::resumedSeed(day, 21));
    EXPECT_NE(DailyGame::resumedSeed(day, 20), DailyGame::resumedSeed(day + 1, 20));
}

TEST_F(DailyGameTest, ItsReplaysStayOutOfTheRankingsShelfAndTheDaysBestIsKept)
{
    pauseDailyGame(4);
    EXPECT_TRUE(std::filesystem::exists(DailyReplays::inProgressPath()));
    EXPECT_FALSE(std::filesystem::exists(ReplayShelf::inProgressPath(GameMode::STANDARD)))
        << "an ordinary standard game's replay in progress stays its own";

    // Plays a new game of the day to its end and returns the score of the stored best replay, not
    // of the game just played: 700, 300 and 900 points give 700, 700 and 900.
    const auto playAndFail = [this](const std::uint32_t points) {
        chooseDaily(day);
        resume = false;
        playOnEmptyBoard();
        game().playData.totalScore = points;
        failGame();
        ReplayData kept;
        std::string why;
        EXPECT_TRUE(ReplayFile::Load(DailyReplays::bestPath(day), kept, why)) << why;
        return kept.result.score;
    };
    EXPECT_EQ(playAndFail(700), 700u);
    EXPECT_EQ(playAndFail(300), 700u) << "a lower game leaves the day's best replay";
    EXPECT_EQ(playAndFail(900), 900u);
    EXPECT_FALSE(std::filesystem::exists(DailyReplays::inProgressPath()));
    // The iterator does not go into subfolders, so what lies inside "daily" is not looked at; only
    // its name may appear here.
    for (const auto& entry : std::filesystem::directory_iterator(ReplayShelf::folder())) {
        EXPECT_EQ(entry.path().filename(), "daily") << "nothing of the daily game on the rankings' shelf";
    }
    EXPECT_EQ(std::filesystem::path(DailyReplays::bestPath(day)).filename(), "quillamo-daily-2027-01-01.replay");
}

TEST_F(DailyGameTest, ItsResultLeadsBackToTheDailyScreenWithTheGameCounted)
{
    for (const bool daily : {true, false}) {
        // Both are set back on each pass, since the daily pass comes first and would leave its day
        // chosen for the ordinary game.
        condition = standardEasy();
        DailyCondition::day = DailyCondition::NoDay;
        if (daily) {
            chooseDaily(day);
        }
        playOnEmptyBoard();
        game().playData.totalScore = 4567;
        failGame();
        // failGame() stops at Failed; 190 more frames bring the phase to Over, and only then is
        // the result tapped.
        step(190);
        ASSERT_EQ(game().phase, GamePhase::Over) << daily;
        runner->tap({540, 960});
        step(40);
        engine::Scene* next = engine::Director::getInstance().runningScene();
        if (!daily) {
            EXPECT_NE(dynamic_cast<HomeScene*>(next), nullptr) << "an ordinary game's result leads home";
            continue;
        }
        ASSERT_NE(dynamic_cast<DailyScene*>(next), nullptr);
        const auto* best = next->findChild("daily_summary")->findChild<engine::Label>("daily_best");
        ASSERT_NE(best, nullptr);
        EXPECT_EQ(best->text(), "4,567") << "today's best is the game just played";
        engine::Node* today = next->findChild("daily_calendar")->findChild("day_1");
        ASSERT_NE(today, nullptr);
        EXPECT_NE(today->findChild("day_best"), nullptr) << "and the calendar has the day played";
    }
}

} // namespace
