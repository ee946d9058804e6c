#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <ostream>
#include <vector>

#include "FieldText.h"
#include "rules/BlockBox.h"
#include "rules/Field.h"
#include "rules/Korvax2nd.h"
#include "rules/Pavune2nd.h"
#include "rules/PlayerBlock.h"

namespace Zemlo {

void PrintTo(const Korvax2nd::PadCode code, std::ostream* out)
{
    switch (code) {
    case Korvax2nd::PadCode::None: *out << "None"; return;
    case Korvax2nd::PadCode::Slide: *out << "Slide"; return;
    case Korvax2nd::PadCode::Right: *out << "Right"; return;
    case Korvax2nd::PadCode::Left: *out << "Left"; return;
    case Korvax2nd::PadCode::Catch: *out << "Catch"; return;
    case Korvax2nd::PadCode::Shot: *out << "Shot"; return;
    case Korvax2nd::PadCode::Wait: *out << "Wait"; return;
    }
    *out << static_cast<int>(code);
}

} // namespace Zemlo

namespace {

using Zemlo::Korvax2nd;
using Pad = Korvax2nd::PadCode;

// Column 3 reaches row 8 (so the board is never thin) with 7s and 6s that nothing
// shot beside or under them can erase.
Field boardWith(std::initializer_list<const char*> rows)
{
    Field field = fieldFromText(rows);
    for (int row = 0; row <= 8; ++row) {
        field.set(3, row, row % 2 == 0 ? 7 : 6, nullptr);
    }
    return field;
}

// Catching 1 from column 5 and shooting it under the 3 of column 0 erases both.
Field catchOneBoard()
{
    return boardWith({"3....5.", ".....4."});
}

// No single catch scores; catching 1 then 4 from column 5 and shooting the 4 under
// the 3 of column 0 (or beside it) erases two.
Field catchTwoBoard()
{
    return boardWith({"3....5.", ".....4.", ".....1."});
}

BlockBox boxHolding(std::initializer_list<int> numbers)
{
    BlockBox box;
    box.initProc(3);
    for (const int number : numbers) {
        box.add(number, nullptr);
    }
    return box;
}

PlayerBlock playerAt(const int column, const BlockBox& box)
{
    PlayerBlock player;
    player.initProc(7, 11, column, 10);
    player.number = box.get(0).number;
    return player;
}

// The live board, box and player of a game, with an autoplayer looking at them.
struct Table {
    Table(const Field& board, const std::initializer_list<int> held, const int column, const Korvax2nd::AiMode mode,
          const int budget)
        : field(board), box(boxHolding(held)), player(playerAt(column, box))
    {
        ai.Init(mode, budget);
    }

    Pad frame() { return ai.AutoPadd(field, box, player); }

    // Frames until the planner starts handing out its plan; then the plan, frame
    // by frame, up to the frame that finds it used up.
    std::vector<Pad> plan()
    {
        for (int n = 0; n < 1000 && ai.getState() != Korvax2nd::StateExecute; ++n) {
            EXPECT_EQ(frame(), Pad::None);
        }
        std::vector<Pad> codes;
        while (ai.getState() == Korvax2nd::StateExecute && codes.size() < 200) {
            codes.push_back(frame());
        }
        return codes;
    }

    Field field;
    BlockBox box;
    PlayerBlock player;
    Korvax2nd ai;
};

std::vector<Pad> codesWithIdleFrames(std::initializer_list<Pad> codes)
{
    std::vector<Pad> frames;
    for (const Pad code : codes) {
        frames.insert(frames.end(), {code, Pad::None, Pad::None, Pad::None});
    }
    frames.push_back(Pad::None); // the frame that finds the plan used up
    return frames;
}

TEST(Korvax2nd, FirstCodeOfACatchPlanComesOnThe53rdFrame)
{
    Table table(catchOneBoard(), {}, 3, Korvax2nd::AiMode::Single, 1);
    EXPECT_EQ(table.frame(), Pad::None);
    ASSERT_EQ(table.ai.getState(), Korvax2nd::StateWait);

    int frame = 1;
    while (frame < 100 && table.frame() == Pad::None) {
        ++frame;
    }
    EXPECT_EQ(frame, 53);
}

TEST(Korvax2nd, CatchTwoPlanMovesCatchesMovesAndShoots)
{
    Table table(catchTwoBoard(), {}, 2, Korvax2nd::AiMode::Single, 1);
    EXPECT_EQ(table.plan(),
              codesWithIdleFrames({Pad::Right, Pad::Right, Pad::Right, Pad::Catch, Pad::Catch, Pad::Left, Pad::Left,
                                   Pad::Left, Pad::Left, Pad::Left, Pad::Shot}));
    EXPECT_EQ(table.ai.getState(), Korvax2nd::StateWait);
}

TEST(Korvax2nd, HeldBlockIsShotWhereItScores)
{
    // Holding a 4: shot under the 3 of column 0 it erases.
    Table table(boardWith({"3......"}), {4}, 3, Korvax2nd::AiMode::LookAhead, 7);
    EXPECT_EQ(table.plan(), codesWithIdleFrames({Pad::Left, Pad::Left, Pad::Left, Pad::Shot}));
}

TEST(Korvax2nd, FullBoxWithoutAPlanIsDumpedUnderTheHighestLowestBlock)
{
    Table table(boardWith({"3.....6", "......6"}), {5, 5, 5}, 3, Korvax2nd::AiMode::LookAhead, 7);
    EXPECT_EQ(table.plan(),
              codesWithIdleFrames({Pad::Left, Pad::Left, Pad::Left, Pad::Shot, Pad::Shot, Pad::Shot}));
}

TEST(Korvax2nd, EmptyBoxWithoutAPlanCatchesTheLowestBlockThatIsNotASeven)
{
    // Nothing scores with one, two or three caught; column 3 has a 7 in row 8 and
    // a 6 above it, the blocks of columns 0 and 6 lie in row 0, which never counts.
    Table table(boardWith({"6.....6"}), {}, 5, Korvax2nd::AiMode::Single, 7);
    EXPECT_EQ(Korvax2nd::AiSearchUpper(table.field), 3);
    EXPECT_EQ(table.plan(), codesWithIdleFrames({Pad::Left, Pad::Left, Pad::Catch}));
}

struct ColumnCase {
    const char* name;
    std::initializer_list<const char*> rows;
    int under;
    int upper;
};

TEST(Korvax2nd, FallbackColumns)
{
    const ColumnCase cases[] = {
        {"empty grid", {}, 3, 3},
        {"only row 0 never counts for catching", {"1234567"}, 0, 3},
        {"leftmost on ties", {"11.1111", "1.1.1.1"}, 1, 0},
        {"7s are skipped for catching", {"1111111", "7....7.", ".....2."}, 1, 5},
        {"a 7 below still leaves the block above", {"1......", "1......", "7......"}, 0, 0},
    };
    for (const ColumnCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Field field = fieldFromText(c.rows);
        EXPECT_EQ(Korvax2nd::AiSearchUnder(field), c.under);
        EXPECT_EQ(Korvax2nd::AiSearchUpper(field), c.upper);
    }
}

struct ThinCase {
    const char* name;
    std::initializer_list<const char*> rows;
    bool thin;
};

TEST(Korvax2nd, ThinFieldTest)
{
    const ThinCase cases[] = {
        {"19 blocks", {"1111111", "1111111", "11111.."}, true},
        {"20 blocks, full top row and row 2 in use", {"1111111", "1111111", "111111."}, false},
        {"a block in row 8", {"1", "1", "1", "1", "1", "1", "1", "1", "1"}, false},
        {"four blocks in row 0", {"1111...", "1111111", "1111111", "1111111"}, true},
        {"row 2 empty", {"1111111", "1111111", ".", "1111111"}, true},
    };
    for (const ThinCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Korvax2nd::AiSlideChk(fieldFromText(c.rows)), c.thin);
    }
}

TEST(Korvax2nd, ThinFieldAsksFor62FramesOfSlide)
{
    Table table(fieldFromText({"1111111", "1111111", "11111.."}), {}, 3, Korvax2nd::AiMode::Single, 1);
    EXPECT_EQ(table.frame(), Pad::None);
    table.ai.Init(Korvax2nd::AiMode::LookAhead, 7); // a pending slide request survives Init
    std::vector<Pad> frames;
    for (int frame = 0; frame < 122; ++frame) {
        frames.push_back(table.frame());
    }
    std::vector<Pad> expected(30, Pad::None);
    expected.insert(expected.end(), 62, Pad::Slide);
    expected.insert(expected.end(), 30, Pad::None);
    EXPECT_EQ(frames, expected);
    EXPECT_EQ(table.ai.getState(), 0); // the planner did not run meanwhile
}

TEST(Korvax2nd, TrialLeavingASevenInTheBoxScoresZero)
{
    Korvax2nd ai;
    ai.Init(Korvax2nd::AiMode::Single, 1);
    const Field scoring = boardWith({"3....5.", ".....4.", ".....1."});
    const Field sevenLeft = boardWith({"3....5.", ".....4.", ".....7."});
    EXPECT_EQ(ai.AutoCatchSchRecursive(scoring, 5, 0, 1, 2), 2);
    EXPECT_EQ(ai.AutoCatchSchRecursive(sevenLeft, 5, 0, 1, 2), 0);
    ai.Init(Korvax2nd::AiMode::LookAhead, 1);
    EXPECT_GT(ai.AutoCatchSchRecursive(scoring, 5, 0, 1, 2), 0);
    EXPECT_EQ(ai.AutoCatchSchRecursive(sevenLeft, 5, 0, 1, 2), 0);
}

// Only the blocks that would stay in the box matter: the one shot may be a 7, and
// three 7s in a column are erased.
TEST(Korvax2nd, ASevenThatIsShotIsNoSevenLeftInTheBox)
{
    struct Case {
        const char* name;
        int count;
        int score;
    };
    // Column 0 holds 7 over 7; column 5 holds 5, 7, 2 (2 lowest) and column 6 a lone 7.
    const Field field = fieldFromText({"7....57", "7....7.", ".....2."});
    const Case cases[] = {
        {"one 7 caught and shot", 1, 3},
        {"2 then 7 caught, the 7 shot, the 2 kept", 2, 3},
        {"2, 7 then 5 caught: the 7 would stay", 3, 0},
    };
    Korvax2nd ai;
    ai.Init(Korvax2nd::AiMode::Single, 1);
    for (const Case& c : cases) {
        const int column = c.count == 1 ? 6 : 5;
        EXPECT_EQ(ai.AutoCatchSchRecursive(field, column, 0, 1, c.count), c.score) << c.name;
    }
}

// The blocks a catch cuts off drop before the shot, as in the game, and are not the
// shot's doing: a trial whose shot removes nothing is worth nothing.
TEST(Korvax2nd, ATrialDropsWhatItsCatchesCutOffBeforeItShoots)
{
    // The 4 hangs only from the 5 beside it; catching the 5 lets it drop.
    const Field field = fieldFromText({"6......", "54....."});
    for (const Korvax2nd::AiMode mode : {Korvax2nd::AiMode::Single, Korvax2nd::AiMode::LookAhead}) {
        Korvax2nd ai;
        ai.Init(mode, 1);
        EXPECT_EQ(ai.AutoCatchSchRecursive(field, 0, 6, 0, 1), 0) << "the 5 alone in column 6";
    }
    // With the 4 gone, the 5 shot into column 1 lands in row 0, beside the 6: nothing.
    // Had the 4 stayed, the 5 would land under it and drop with it.
    Korvax2nd ai;
    ai.Init(Korvax2nd::AiMode::Single, 1);
    EXPECT_EQ(ai.AutoCatchSchRecursive(field, 0, 1, 1, 1), 0);
}

// The thin-field test runs before the planner every frame, also while a plan is
// handed out: the slide request comes in between, and the plan goes on after it.
TEST(Korvax2nd, AThinFieldInterruptsAPlanBeingHandedOut)
{
    Table whole(catchOneBoard(), {}, 2, Korvax2nd::AiMode::Single, 1);
    const std::vector<Pad> plan = whole.plan();
    ASSERT_GT(plan.size(), 5u);

    Table table(catchOneBoard(), {}, 2, Korvax2nd::AiMode::Single, 1);
    while (table.ai.getState() != Korvax2nd::StateExecute) {
        table.frame();
    }
    std::vector<Pad> handedOut{table.frame()};
    table.field.set(3, 8, 0, nullptr);  // row 8 empties: the board is thin now
    ASSERT_TRUE(Korvax2nd::AiSlideChk(table.field));
    std::vector<Pad> slide;
    for (int frame = 0; frame < 1 + 122; ++frame) {
        slide.push_back(table.frame());
    }
    std::vector<Pad> expected(1 + 30, Pad::None);
    expected.insert(expected.end(), 62, Pad::Slide);
    expected.insert(expected.end(), 30, Pad::None);
    EXPECT_EQ(slide, expected);
    table.field.set(3, 8, 7, nullptr);
    while (table.ai.getState() == Korvax2nd::StateExecute && handedOut.size() < 200) {
        handedOut.push_back(table.frame());
    }
    EXPECT_EQ(handedOut, plan) << "the rest of the plan after the slide";
}

TEST(Korvax2nd, TrialScoresCountDroppedBlocksTwice)
{
    // Shooting the 4 under the 3 erases two and drops the 2 and the 6 that hung from the 3.
    Korvax2nd ai;
    ai.Init(Korvax2nd::AiMode::Single, 1);
    const Field field = fieldFromText({"3.....4", "26"});
    EXPECT_EQ(ai.AutoCatchSchRecursive(field, 6, 1, 1, 1), 0); // lands under the 6: 6 + 4 > 7
    const Field under = fieldFromText({"3.....4", "2", "6"});
    EXPECT_EQ(ai.AutoCatchSchRecursive(under, 6, 1, 1, 1), 2 + 2 * 2);
}

TEST(Korvax2nd, LookAheadTrialIsOnePlusTheFollowUpsThatRemoveSomething)
{
    const Field field = boardWith({"3....5.", ".....4.", "......."});
    Korvax2nd lookAhead;
    lookAhead.Init(Korvax2nd::AiMode::LookAhead, 1);
    Korvax2nd single;
    single.Init(Korvax2nd::AiMode::Single, 1);

    Field after = field;
    const int four = after.delBlock(5).number;
    after.blkFall();
    after.shot(1, four, nullptr);
    after.blkShave();
    after.blkFall();
    int followUps = 0;
    for (int c = 0; c < 7; ++c) {
        for (int s = 0; s < 7; ++s) {
            followUps += single.AutoCatchSchRecursive(after, c, s, 0, 1) > 0;
        }
    }
    EXPECT_EQ(lookAhead.AutoCatchSchRecursive(field, 5, 1, 1, 1), 1 + followUps);
    EXPECT_EQ(lookAhead.AutoCatchSchRecursive(field, 5, 1, 0, 1), 1);
    EXPECT_EQ(lookAhead.AutoCatchSchRecursive(field, 0, 1, 1, 1), 0); // removes nothing
}

TEST(Korvax2nd, SearchesNeverTouchTheLiveField)
{
    for (const std::initializer_list<int> held : {std::initializer_list<int>{}, {4}, {2, 6}, {5, 5, 5}}) {
        Field live = catchTwoBoard();
        giveEveryBlockItsHandle(live);
        live.newLine();
        live.shaveCount = 3;
        unsigned char before[sizeof(Field)];
        std::memcpy(before, &live, sizeof(Field));
        const BlockBox box = boxHolding(held);
        const PlayerBlock player = playerAt(1, box);
        for (const int setting : {0, 1, 2}) {
            Korvax2nd ai;
            ai.InitFromSetting(setting);
            for (int frame = 0; frame < 300; ++frame) {
                ai.AutoPadd(live, box, player);
            }
        }
        EXPECT_EQ(std::memcmp(before, &live, sizeof(Field)), 0);
    }
}

TEST(Korvax2nd, SettingMapsToModeAndBudget)
{
    struct SettingCase {
        int setting;
        Korvax2nd::AiMode mode;
        int budget;
    };
    const SettingCase cases[] = {
        {0, Korvax2nd::AiMode::Single, 1},    {1, Korvax2nd::AiMode::LookAhead, 1},
        {2, Korvax2nd::AiMode::LookAhead, 7}, {3, Korvax2nd::AiMode::LookAhead, 7},
        {-1, Korvax2nd::AiMode::LookAhead, 1},
    };
    for (const SettingCase& c : cases) {
        SCOPED_TRACE(c.setting);
        Korvax2nd ai;
        ai.InitFromSetting(c.setting);
        EXPECT_EQ(ai.getMode(), c.mode);
        EXPECT_EQ(ai.getBudget(), c.budget);
        EXPECT_EQ(ai.getState(), 0);
    }
}

TEST(Korvax2nd, PlanQueueHandsOutCodesThenNone)
{
    Korvax2nd ai;
    ai.Init(Korvax2nd::AiMode::Single, 1);
    ai.AiStackAdd_Move(4, 2);
    ai.AiStackAdd(Pad::Catch);
    const Pad expected[] = {Pad::Left, Pad::Wait, Pad::Wait, Pad::Wait, Pad::Left,  Pad::Wait,
                            Pad::Wait, Pad::Wait, Pad::Catch, Pad::Wait, Pad::Wait, Pad::Wait};
    for (const Pad code : expected) {
        EXPECT_EQ(ai.AiStackGet(), code);
    }
    EXPECT_EQ(ai.AiStackGet(), Pad::None);
    ai.AiStackAdd_Move(3, 3);
    EXPECT_EQ(ai.AiStackGet(), Pad::None);
}

} // namespace

namespace {

// The rules side of a game the autoplayer plays: its codes carried out the way the
// play scene does, the board settling after every change and a new line every
// five seconds.
struct AutoGame {
    explicit AutoGame(const int setting)
    {
        Zemlo::Pavune2nd::sharedEngine().seed(2026);
        field.initProc(7, 11);
        box.initProc(3);
        player.initProc(7, 11, 3, 10);
        ai.InitFromSetting(setting);
    }

    void frame(const int n)
    {
        switch (ai.AutoPadd(field, box, player)) {
        case Pad::Right: player.move(1, 0); break;
        case Pad::Left: player.move(-1, 0); break;
        case Pad::Catch: catchBlock(); break;
        case Pad::Shot: shoot(); break;
        default: break;
        }
        if (n % 300 == 0) {
            field.newLine();
            settle();
        }
        player.number = box.get(0).number;
    }

    void catchBlock()
    {
        const Field::BlockData block = field.getBlock(player.x);
        if (box.isEmpty(1) && block.number >= 1 && box.add(block.number, block.handle)) {
            field.delBlock(player.x);
            settle();
        }
    }

    void shoot()
    {
        const BlockBox::BlockData block = box.get(0);
        if (block.number >= 1 && field.shot(player.x, block.number, block.handle)) {
            box.del();
            erasingShots += settle() > 0 ? 1 : 0;
        }
    }

    int settle()
    {
        const int erased = field.blkShave().size();
        field.blkFall();
        return erased;
    }

    Field field;
    BlockBox box;
    PlayerBlock player;
    Korvax2nd ai;
    int erasingShots = 0;
};

TEST(Korvax2nd, PlaysAGameThatErasesBlocks)
{
    for (const int setting : {0, 1, 2}) {
        SCOPED_TRACE(setting);
        AutoGame game(setting);
        int frame = 1;
        for (; frame <= 6'000 && !game.field.loseChk(); ++frame) {
            game.frame(frame);
        }
        EXPECT_GE(game.erasingShots, 20);
        EXPECT_GT(frame, 3'000) << "lost within the first 10 lines";
    }
}

} // namespace
