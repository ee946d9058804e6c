/*
 * Exercises a small stack of blocks and the two kinds of block that stand in a 7 by 11 field. A
 * box starts with initProc, which sets its capacity; add puts a block in slot 0 and pushes the
 * others one slot along, and del takes slot 0 away again. Number 0 marks an empty slot, so whole
 * boxes are compared as lists of numbers. The player and guide tests check that positions stay
 * inside the field given to initProc.
 */
#include <gtest/gtest.h>

#include <vector>

#include "rules/BlockBox.h"
#include "rules/HelpBlock.h"
#include "rules/PlayerBlock.h"

namespace {

std::vector<int> slotNumbers(const BlockBox& box)
{
    std::vector<int> numbers;
    for (unsigned i = 0; i < static_cast<unsigned>(box.getCapacity()); ++i) {
        numbers.push_back(box.get(i).number);
    }
    return numbers;
}

// Adds in list order, so the last number ends up in slot 0: {1, 2} reads back as 2, 1, 0. A fourth
// number would be refused and lost without notice.
BlockBox boxHolding(const std::vector<int>& numbers)
{
    BlockBox box;
    box.initProc(3);
    for (const int number : numbers) {
        box.add(number, nullptr);
    }
    return box;
}

TEST(BlockBox, NewestBlockSitsInSlotZero)
{
    // Only the addresses matter, as three distinct handles; the characters are never read.
    char sprites[3];
    BlockBox box;
    box.initProc(3);
    EXPECT_TRUE(box.add(5, &sprites[0]));
    EXPECT_TRUE(box.add(2, &sprites[1]));
    EXPECT_TRUE(box.add(6, &sprites[2]));
    EXPECT_EQ(slotNumbers(box), (std::vector<int>{6, 2, 5}));
    EXPECT_EQ(box.get(0).handle, &sprites[2]);
    EXPECT_EQ(box.get(2).handle, &sprites[0]);

    EXPECT_FALSE(box.add(1, nullptr));
    EXPECT_EQ(slotNumbers(box), (std::vector<int>{6, 2, 5}));

    // del closes the gap it leaves in slot 0, and the freed last slot must lose its handle as well
    // as its number.
    EXPECT_TRUE(box.del());
    EXPECT_EQ(slotNumbers(box), (std::vector<int>{2, 5, 0}));
    EXPECT_EQ(box.get(2).handle, nullptr);
    EXPECT_TRUE(box.del());
    EXPECT_TRUE(box.del());
    EXPECT_FALSE(box.del());
    EXPECT_EQ(slotNumbers(box), (std::vector<int>{0, 0, 0}));
}

struct RoomCase {
    std::vector<int> held;
    bool room1, room2, room3;
};

TEST(BlockBox, IsEmptyTellsTheRoomForKMoreBlocks)
{
    const RoomCase cases[] = {
        {{}, true, true, true},
        {{4}, true, true, false},
        {{4, 1}, true, false, false},
        {{4, 1, 7}, false, false, false},
    };
    for (const RoomCase& c : cases) {
        SCOPED_TRACE(c.held.size());
        const BlockBox box = boxHolding(c.held);
        EXPECT_EQ(box.isEmpty(1), c.room1);
        EXPECT_EQ(box.isEmpty(2), c.room2);
        EXPECT_EQ(box.isEmpty(3), c.room3);
        EXPECT_FALSE(box.isEmpty(4));
        EXPECT_FALSE(box.isEmpty(0));
    }
}

TEST(BlockBox, SlotsOutsideTheBoxReadEmptyAndRefuseWrites)
{
    BlockBox box = boxHolding({3});
    EXPECT_EQ(box.get(3).number, 0);
    // As a 32-bit int this index would be negative, so a signed comparison with the capacity would
    // let it through.
    EXPECT_EQ(box.get(4'000'000'000u).number, 0);
    EXPECT_FALSE(box.set(3, 2, nullptr));
    EXPECT_TRUE(box.set(2, 2, nullptr));
    EXPECT_EQ(box.get(2).number, 2);

    BlockBox huge;
    huge.initProc(1000);
    EXPECT_EQ(huge.getCapacity(), BlockBox::MaxCapacity);
    BlockBox none;
    none.initProc(-1);
    EXPECT_FALSE(none.add(1, nullptr));
    EXPECT_FALSE(none.del());
}

TEST(BlockBox, CopiesAreIndependent)
{
    const BlockBox box = boxHolding({1, 2});
    BlockBox copy = box;
    copy.del();
    EXPECT_EQ(slotNumbers(box), (std::vector<int>{2, 1, 0}));
    EXPECT_EQ(slotNumbers(copy), (std::vector<int>{1, 0, 0}));
}

struct MoveCase {
    int from;
    int dx;
    int to;
    bool complete;
};

TEST(PlayerBlock, MoveStopsAtTheEdgesKeepingTheStepsMade)
{
    // Width 7 makes 6 the last column: 5 moved by 3 stops at 6 and reports an incomplete move. The
    // last case uses the smallest int, which has no positive counterpart, so negating dx to count
    // steps would overflow.
    const MoveCase cases[] = {
        {5, 3, 6, false}, {1, -2, 0, false}, {3, -1, 2, true}, {3, 0, 3, true},
        {0, 6, 6, true},  {6, 1, 6, false},  {0, -1, 0, false}, {3, -2'147'483'647 - 1, 0, false},
    };
    for (const MoveCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " by " << c.dx);
        PlayerBlock player;
        player.initProc(7, 11, c.from, 10);
        EXPECT_EQ(player.move(c.dx, 123), c.complete);
        EXPECT_EQ(player.x, c.to);
    }
}

TEST(PlayerBlock, InitProcFallsBackToZeroOutsideTheField)
{
    const int places[][3] = {{3, 10, 3}, {7, 10, 0}, {-1, 10, 0}, {6, 11, 6}};
    for (const auto& place : places) {
        PlayerBlock player;
        player.number = 4;
        player.initProc(7, 11, place[0], place[1]);
        EXPECT_EQ(player.x, place[2]);
        EXPECT_EQ(player.number, 0);
        EXPECT_EQ(player.handle, nullptr);
    }
    HelpBlock guide;
    guide.initProc(7, 11, 3, 11);
    EXPECT_EQ(guide.y, 0);
    guide.initProc(7, 11, 3, 9);
    EXPECT_EQ(guide.y, 9);
    EXPECT_EQ(guide.width, 7);
    EXPECT_EQ(guide.height, 11);
}

} // namespace
