// The frame update of a game, driven frame by frame without a screen: the
// session alone, as the scene runs it.
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "condition/GlobalControlData.h"
#include "play/GameSession.h"
#include "rules/Pavune2nd.h"
#include "rules/SeedSource.h"

namespace {

GameCondition endlessEasy()
{
    return GameCondition{GameMode::ENDLESS, GameDifficulty::EASY, ConditionType::NONE, 0, ConditionType::NONE, 0};
}

GameCondition standardEasy()
{
    return GameCondition{GameMode::STANDARD, GameDifficulty::EASY, ConditionType::REACH_LINES, 100,
                         ConditionType::NONE, 0};
}

class GameSessionTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SeedSource::fix(20261223);
        start(endlessEasy());
    }

    void start(const GameCondition& condition)
    {
        GlobalControlData::gameCondition = condition;
        s = GameSession{};
        s.initProc();
        // The fixed seed source seeds the game as the scene does, so the lines do
        // not depend on which games ran before.
        s.seedLines(SeedSource::draw());
        s.startNewGame(condition);
        s.finishStart();
    }

    // One frame as the scene runs it, with `input` standing in for the player.
    template <class Input>
    GameSession::Ending frame(Input input)
    {
        s.beginFrame();
        GameSession::Ending ending = GameSession::Ending::None;
        if (s.phase == GamePhase::Main) {
            ending = s.judgeEnd();
            if (ending != GameSession::Ending::None) {
                s.phase = ending == GameSession::Ending::Cleared ? GamePhase::Clear : GamePhase::Failed;
            } else {
                input();
            }
        }
        s.resolve();
        return ending;
    }

    GameSession::Ending frame()
    {
        return frame([] {});
    }

    void frames(int n)
    {
        for (int i = 0; i < n; ++i) {
            frame();
        }
    }

    // A main-phase game on an empty board with nothing scrolling; the next line
    // is dealt so that new lines can still come.
    void emptyBoard()
    {
        s.field.reset(GameSession::columns, GameSession::rows);
        s.field.newLine();
        s.scrollOffset = s.pendingScroll = 0;
        s.phase = GamePhase::Main;
        s.linesPushed = s.field.bottomLine();
    }

    // Puts a block into the box and shoots it into the column (two frames: the
    // player block follows the box at the end of a frame).
    bool shootInto(int column, int number)
    {
        s.box.add(number, nullptr);
        frame();
        s.playerBlock.x = column;
        bool shot = false;
        frame([&] { shot = s.shoot(); });
        return shot;
    }

    GameSession s;
};

TEST_F(GameSessionTest, NewEasyGameScrollsThreeLinesInDuringTheBanner)
{
    EXPECT_EQ(s.gameLevel, 1);
    EXPECT_EQ(s.lineWait, 1000);
    EXPECT_EQ(s.pendingScroll, 360);
    s.phase = GamePhase::Ready;

    // 30 frames of 4 pixels make a row; the line enters one frame later.
    frames(30);
    EXPECT_EQ(s.scrollOffset, 120);
    EXPECT_EQ(s.linesPushed, 0);
    frame();
    EXPECT_EQ(s.linesPushed, 1);
    frames(60);
    EXPECT_EQ(s.linesPushed, 3);
    EXPECT_EQ(s.pendingScroll, 0);
    EXPECT_EQ(s.scrollOffset, 0);
    for (int column = 0; column < GameSession::columns; ++column) {
        EXPECT_GE(s.field.get(column, -1).number, 1) << "next line, column " << column;
    }
    EXPECT_EQ(s.field.bottomLine(), 3);
}

TEST_F(GameSessionTest, TenthShotAtLevelOneBringsTheNextLine)
{
    emptyBoard();
    // Ones in five columns, two each: nothing ever adds up to 7.
    for (int shot = 1; shot <= 10; ++shot) {
        ASSERT_TRUE(shootInto((shot - 1) % 5, 1));
        if (shot < 10) {
            EXPECT_EQ(s.pendingScroll + s.scrollOffset, 0) << "after shot " << shot;
        }
    }
    EXPECT_EQ(s.lineWait, 0);
    EXPECT_EQ(s.pendingScroll + s.scrollOffset, 120);
}

TEST_F(GameSessionTest, SixtyFramesOfSlideHoldRequestOneRow)
{
    emptyBoard();
    for (int i = 0; i < 59; ++i) {
        frame([&] { s.slide(); });
    }
    EXPECT_EQ(s.pendingScroll + s.scrollOffset, 0);
    frame([&] { s.slide(); });
    EXPECT_EQ(s.pendingScroll + s.scrollOffset, 120);

    // Letting go empties the gauge.
    frame();
    EXPECT_EQ(s.slideGauge, 0.0f);
}

TEST_F(GameSessionTest, AnEraseFreezesTheScrollForSixtyFrames)
{
    emptyBoard();
    s.field.set(0, 0, 3, nullptr);
    s.pendingScroll = 120;
    s.box.add(4, nullptr);
    frame();
    const int before = s.scrollOffset;
    s.playerBlock.x = 0;
    frame([&] { s.shoot(); });
    EXPECT_EQ(s.field.get(0, 0).number, 0) << "3 and 4 erased";
    for (int i = 1; i < 60; ++i) {
        frame();
    }
    EXPECT_EQ(s.scrollOffset, before);
    frame();
    EXPECT_EQ(s.scrollOffset, before + 4);
}

TEST_F(GameSessionTest, AShotThatErasesNothingResetsTheChain)
{
    emptyBoard();
    s.chain.current = 3;
    s.chain.best = 3;
    ASSERT_TRUE(shootInto(2, 1));
    EXPECT_EQ(s.chain.current, 0);
    EXPECT_EQ(s.chain.best, 3);
}

TEST_F(GameSessionTest, AnErasingShotGrowsTheChainAndShowsItWhereTheBlockLanded)
{
    emptyBoard();
    s.field.set(4, 0, 5, nullptr);
    s.chain.current = 1;
    ASSERT_TRUE(shootInto(4, 2));
    EXPECT_EQ(s.chain.current, 2);
    ASSERT_TRUE(s.events.chainLabel.has_value());
    EXPECT_EQ(s.events.chainLabel->count, 2);
    EXPECT_EQ(s.events.chainLabel->cell, (FrameEvents::Cell{4, 1, 0})) << "the cell the block landed in";
}

TEST_F(GameSessionTest, ANewLineThatErasesScoresWithoutTouchingTheChain)
{
    emptyBoard();
    const int entering = s.field.get(0, -1).number;
    ASSERT_GE(entering, 1);
    ASSERT_LE(entering, 6);
    // A shot into the empty column sits in row 0 under the waiting entry.
    s.field.set(0, 0, 7 - entering, nullptr);
    s.chain.current = 2;
    s.scrollOffset = 120;
    frame();
    EXPECT_EQ(s.field.get(0, 0).number, 0);
    EXPECT_EQ(s.field.get(0, 1).number, 0);
    EXPECT_EQ(s.chain.current, 2);
    EXPECT_GT(s.score.points, 0);
    EXPECT_EQ(s.playData.GetShaveBlockAll(), 2u);
}

TEST_F(GameSessionTest, TheLineCounterNeverGoesDown)
{
    emptyBoard();
    for (int row = 0; row < 3; ++row) {
        for (int column = 0; column < GameSession::columns; ++column) {
            s.field.set(column, row, 2, nullptr); // twos never add up to 7
        }
    }
    s.linesPushed = 5;
    frame([&] { s.lineCountRequest = true; });
    EXPECT_EQ(s.lineCounter.target, 200);
    // A shot that fills row 3 moves the first empty row down: one line "less".
    ASSERT_TRUE(shootInto(6, 2));
    ASSERT_EQ(s.field.bottomLine(), 4);
    s.playerBlock.x = 0;
    frame([&] { ASSERT_TRUE(s.catchBlock()); });
    EXPECT_EQ(s.lineCounter.target, 200);
    EXPECT_EQ(s.playData.totalLine, 2u);
}

TEST_F(GameSessionTest, TheLevelRisesOnePerFrameUpToTwenty)
{
    emptyBoard();
    s.lineCounter.target = 100 * 100;
    s.gameLevel = 1;
    for (int expected = 2; expected <= 20; ++expected) {
        frame();
        EXPECT_EQ(s.gameLevel, expected);
        EXPECT_TRUE(s.events.levelChanged);
    }
    frame();
    EXPECT_EQ(s.gameLevel, 20);
    EXPECT_FALSE(s.events.levelChanged);
}

TEST_F(GameSessionTest, StandardGoalLineStartsAHundredRowsUp)
{
    start(standardEasy());
    EXPECT_EQ(s.goalLine, -100);
    EXPECT_FALSE(s.isGameClear());
}

TEST_F(GameSessionTest, GoalLineClearsInTheFirstFrameNothingLiesAtOrBelowIt)
{
    start(standardEasy());
    emptyBoard();
    for (int row = 0; row < 4; ++row) {
        s.field.set(3, row, 1 + row % 2, nullptr);
    }
    s.goalLine = 3;
    EXPECT_EQ(frame(), GameSession::Ending::None);
    s.phase = GamePhase::Main;
    s.goalLine = 4;
    EXPECT_EQ(frame(), GameSession::Ending::Cleared);
    EXPECT_EQ(s.field.get(3, 0).number, 0) << "the field is emptied";
    EXPECT_EQ(s.pendingScroll, 0);
}

TEST_F(GameSessionTest, AClearAndABottomRowBlockInTheSameFrameCountAsAClear)
{
    start(GameCondition{GameMode::STAGE_CLEAR, GameDifficulty::EASY, ConditionType::TURN_ZERO, 5,
                        ConditionType::NONE, 0});
    emptyBoard();
    s.turnsLeft = 0;
    s.field.set(0, 10, 2, nullptr);
    EXPECT_EQ(frame(), GameSession::Ending::Cleared);
}

TEST_F(GameSessionTest, GivingUpFailsTheGameUntilTheNextOne)
{
    emptyBoard();
    s.giveUp();
    EXPECT_EQ(frame(), GameSession::Ending::Failed);
    s.initProc();
    EXPECT_FALSE(s.isGameOver()) << "a fresh game has not been given up";
}

TEST_F(GameSessionTest, ABlockInTheBottomRowFailsAnEndlessGame)
{
    emptyBoard();
    s.field.set(2, 10, 3, nullptr);
    EXPECT_EQ(frame(), GameSession::Ending::Failed);
}

TEST_F(GameSessionTest, RefusedMovesSetNoFlag)
{
    emptyBoard();
    s.beginFrame();
    EXPECT_FALSE(s.catchBlock()) << "empty column";
    EXPECT_FALSE(s.shoot()) << "nothing held";
    for (int i = 0; i < 3; ++i) {
        s.box.add(1, nullptr);
    }
    s.field.set(3, 0, 2, nullptr);
    s.playerBlock.x = 3;
    EXPECT_FALSE(s.catchBlock()) << "full box";
    EXPECT_FALSE(s.fallRequest || s.shaveRequest || s.turnTaken || s.chainRequest || s.lineCountRequest);
}

TEST_F(GameSessionTest, ErasedAndDroppedBlocksEarnPointsWithALabelEach)
{
    emptyBoard();
    // Column 2 holds 6 over 3; a 4 shot under the 3 erases both, and the 5 and
    // the 7 that hung from the 3 drop. Addresses stand in for sprites: labels are
    // made for blocks that have one.
    int sprites[4];
    s.field.set(2, 0, 6, nullptr);
    s.field.set(2, 1, 3, &sprites[0]);
    s.field.set(3, 1, 5, &sprites[1]);
    s.field.set(3, 2, 7, &sprites[2]);
    s.box.add(4, &sprites[3]);
    frame();
    s.playerBlock.x = 2;
    frame([&] { s.shoot(); });
    // 3 and 4 erased (10 each at level 1), 5 and 7 dropped (20 and 40).
    EXPECT_EQ(s.score.points, 10 + 10 + 20 + 40);
    ASSERT_EQ(s.events.hits.size(), 2u);
    ASSERT_EQ(s.events.falls.size(), 2u);
    ASSERT_EQ(s.events.pointLabels.size(), 4u);
    const FrameEvents::PointLabel& erased = s.events.pointLabels[0];
    EXPECT_EQ(erased.points, 10);
    EXPECT_EQ(erased.cell, s.events.hits[0].cell) << "over the erased block";
    EXPECT_EQ(erased.dropStep, 0);
    // Drops are listed lowest row first; each new row is one step up the stack.
    const FrameEvents::PointLabel& lowest = s.events.pointLabels[2];
    const FrameEvents::PointLabel& higher = s.events.pointLabels[3];
    EXPECT_EQ(lowest.points, 40);
    EXPECT_EQ(lowest.dropStep, 1);
    EXPECT_EQ(higher.points, 20);
    EXPECT_EQ(higher.dropStep, 2);
    EXPECT_EQ(higher.cell.column, 3);
    EXPECT_EQ(s.playData.GetMultiShave(2, false), 1u);
    EXPECT_EQ(s.playData.GetMultiFall(2, false), 1u);
    EXPECT_EQ(s.playData.totalScore, 80u);
    EXPECT_EQ(s.score.gauge, 10 + 10 + 10 + 1000) << "three blocks and a 7";
}

} // namespace

namespace {

// A column of 6s from row 0 to row 9 and a full row timer: a 6 shot into the
// column lands in the bottom row, and the new line of the same frame pushes it off.
class ShotPushedOffTest : public GameSessionTest {
protected:
    void SetUp() override
    {
        GameSessionTest::SetUp();
        emptyBoard();
        for (int row = 0; row < GameSession::rows - 1; ++row) {
            s.field.set(2, row, 6, &sprites[row]);
        }
        s.box.add(6, &shotSprite);
        frame();
        s.playerBlock.x = 2;
        s.scrollOffset = 120;
    }

    int sprites[GameSession::rows] = {};
    int shotSprite = 0;
};

} // namespace

TEST_F(ShotPushedOffTest, TheBlockIsDiscardedWithoutItsFlash)
{
    bool shot = false;
    frame([&] { shot = s.shoot(); });
    ASSERT_TRUE(shot);
    EXPECT_EQ(s.linesPushed, 1) << "the new line came in the same frame";
    const auto& discarded = s.events.discarded;
    EXPECT_EQ(std::count(discarded.begin(), discarded.end(), &shotSprite), 1);
    EXPECT_TRUE(s.events.shotBlocks.empty()) << "a discarded block has nothing left to show";
    EXPECT_EQ(s.field.get(2, 10).handle, &sprites[9]) << "row 9 moved down into the bottom row";
}

// Whatever order the steps of a frame name a handle in, it leaves the screen once.
TEST(FrameEventsTest, OneHandleLeavesTheScreenOnceAFrame)
{
    int a = 0;
    int b = 0;
    struct Case {
        const char* name;
        void (*steps)(FrameEvents&, void*);
        std::size_t discarded, shot, hits, falls, farewells;
    };
    const Case cases[] = {
        {"shot, then discarded", [](FrameEvents& e, void* h) { e.shoot(h); e.discard(h); }, 1, 0, 0, 0, 0},
        {"discarded, then shot", [](FrameEvents& e, void* h) { e.discard(h); e.shoot(h); }, 1, 0, 0, 0, 0},
        {"shot, then hit", [](FrameEvents& e, void* h) { e.shoot(h); e.hit({h, {1, 2, 0}}); }, 0, 1, 1, 0, 0},
        {"discarded twice", [](FrameEvents& e, void* h) { e.discard(h); e.discard(h); }, 1, 0, 0, 0, 0},
        {"hit, then fallen", [](FrameEvents& e, void* h) { e.hit({h, {1, 2, 0}}); e.fall(h); }, 0, 0, 1, 0, 0},
        {"fallen, then farewell", [](FrameEvents& e, void* h) { e.fall(h); e.farewell({h, 0.1f, false}); }, 0, 0, 0, 1, 0},
        {"farewell, then discarded", [](FrameEvents& e, void* h) { e.farewell({h, 0.1f, true}); e.discard(h); }, 0, 0, 0, 0, 1},
        {"a null handle", [](FrameEvents& e, void*) { e.shoot(nullptr); e.discard(nullptr); e.fall(nullptr); }, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        FrameEvents events;
        events.discard(&b);  // another block's fate changes nothing of this one
        c.steps(events, &a);
        EXPECT_EQ(events.discarded.size() - 1, c.discarded) << c.name;
        EXPECT_EQ(events.shotBlocks.size(), c.shot) << c.name;
        EXPECT_EQ(events.hits.size(), c.hits) << c.name;
        EXPECT_EQ(events.falls.size(), c.falls) << c.name;
        EXPECT_EQ(events.farewells.size(), c.farewells) << c.name;
    }
}

// A game's lines come from its own seed alone: whatever drew from the generator's
// engine before (another game, a test) changes nothing once the seed is taken.
TEST(GameSessionSeedTest, TheSameSeedDealsTheSameLinesAndAnotherSeedOthers)
{
    const auto linesOf = [](std::uint32_t seed, int drawnBefore) {
        for (int i = 0; i < drawnBefore; ++i) {
            Zemlo::Pavune2nd::sharedEngine()();
        }
        GlobalControlData::gameCondition = endlessEasy();
        GameSession s;
        s.initProc();
        s.seedLines(seed);
        s.startNewGame(GlobalControlData::gameCondition);
        std::vector<SuspendData::State> boards;
        for (int line = 0; line < 12; ++line) {
            s.field.newLine();
            boards.push_back(s.snapshot());
        }
        return boards;
    };
    const struct {
        std::uint32_t seed;
        int drawnBefore;
    } cases[] = {{11, 0}, {11, 1}, {11, 1000}, {20270101, 7}};
    for (const auto& c : cases) {
        EXPECT_EQ(linesOf(c.seed, c.drawnBefore), linesOf(c.seed, 0)) << c.seed << " after " << c.drawnBefore;
    }
    EXPECT_NE(linesOf(11, 0), linesOf(12, 0));
}
