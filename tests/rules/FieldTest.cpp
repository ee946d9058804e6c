/*
 * Checks what a 7 by 11 board does apart from the choice of runs to erase: dropping loose blocks,
 * shooting, catching, the power effect, the end of a game and new lines. Row 0 is the top, from
 * which blocks hang, and row -1 holds the next line that newLine shifts into row 0. Most tests
 * build a board from text, call an operation and compare the board or the list of removed blocks,
 * whose order is part of the contract. A cell reads 0 when empty and -1 when it lies outside the
 * board.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "FieldText.h"
#include "rules/Field.h"

namespace {

// ---------------------------------------------------------------- dropping

TEST(FieldFall, BlockTouchingOnlyAtACornerDrops)
{
    // The 2 at (1, 1) touches the 1 only diagonally; a block stays up only if side-by-side steps
    // link it to row 0.
    Field field = fieldFromText({"1......", ".2....."});
    const RemovedBlockList dropped = field.blkFall();
    ASSERT_EQ(dropped.size(), 1);
    EXPECT_EQ(dropped[0].column, 1);
    EXPECT_EQ(dropped[0].row, 1);
    EXPECT_EQ(dropped[0].number, 2);
    EXPECT_EQ(fieldText(field), boardText({"1......"}));
}

TEST(FieldFall, BlockHangingFromErasedBlocksDropsNext)
{
    Field field = fieldFromText({"34.....", "5......", "6......"});
    // Until the 3 and 4 add up to seven and go, the 5 and 6 hang from the 3. With row 0 empty both
    // drop, giving the sum 11.
    field.blkShave();
    const RemovedBlockList dropped = field.blkFall();
    EXPECT_EQ(dropped.size(), 2);
    EXPECT_EQ(field.fallCount, 2);
    EXPECT_EQ(field.fallSum, 11);
    EXPECT_EQ(field.fallSevenCount, 0);
    EXPECT_EQ(fieldText(field), boardText({}));
}

TEST(FieldFall, PathsThatWindDownAndBackUpKeepTheirBlocks)
{
    // Column 2 hangs only through a U under columns 0 to 2; column 4 hangs from nothing.
    Field field = fieldFromText({"1......", "1......", "1.1.3..", "111.3..", "....7.."});
    // Support has to travel upwards too: (2, 2) is linked only down to (2, 3), left to (0, 3) and
    // up column 0. A single sweep from the top would drop it.
    const Field before = field;
    const RemovedBlockList dropped = field.blkFall();
    const std::vector<std::pair<int, int>> expected = {{4, 4}, {4, 3}, {4, 2}};
    EXPECT_EQ(placesOf(dropped), expected);
    EXPECT_EQ(field.fallSevenCount, 1);
    for (int column = 0; column < 4; ++column) {
        for (int row = 0; row < 11; ++row) {
            EXPECT_EQ(field.get(column, row).number, before.get(column, row).number);
        }
    }
}

TEST(FieldFall, ListsTheLowestRowFirstAndColumnsLeftToRight)
{
    Field field = fieldFromText({"1......", ".", "..23...", "..2.4..", "...56.."});
    giveEveryBlockItsHandle(field);
    const RemovedBlockList dropped = field.blkFall();
    const std::vector<std::pair<int, int>> expected = {{3, 4}, {4, 4}, {2, 3}, {4, 3}, {2, 2}, {3, 2}};
    EXPECT_EQ(placesOf(dropped), expected);
    for (const RemovedBlock& block : dropped) {
        EXPECT_EQ(block.handle, cellHandle(block.column, block.row));
    }
}

TEST(FieldFall, BlockInAGapHeldFromTheSideStays)
{
    // Column 1 has its block in row 3 with rows 1 and 2 empty; it hangs from column 0.
    Field field = fieldFromText({"11.....", "1......", "1......", "11....."});
    EXPECT_TRUE(field.blkFall().empty());
    EXPECT_EQ(field.getBlock(1).number, 1);
    // The landing row is one below the lowest block, not the first gap: row 4 although rows 1 and
    // 2 are empty.
    EXPECT_EQ(field.getShotPosY(1), 4);
    EXPECT_TRUE(field.shot(1, 5, nullptr));
    EXPECT_EQ(field.get(1, 4).number, 5);
    EXPECT_EQ(field.get(1, 2).number, 0);
}

// ---------------------------------------------------------------- cells, shots, catches

TEST(FieldCells, AddressingInsideAndOutsideTheBoard)
{
    Field field = fieldFromText({"1......"});
    EXPECT_TRUE(field.set(2, -1, 4, nullptr));
    EXPECT_EQ(field.get(2, -1).number, 4);
    EXPECT_EQ(field.get(2, -6).number, 4); // any negative row is the next line
    EXPECT_EQ(field.get(0, 0).number, 1);
    const std::pair<int, int> outside[] = {{0, 11}, {7, 0}, {-1, 0}, {7, -1}, {-1, -1}, {0, 100}};
    for (const auto& [column, row] : outside) {
        SCOPED_TRACE(testing::Message() << column << "," << row);
        EXPECT_EQ(field.get(column, row).number, -1);
        EXPECT_EQ(field.get(column, row).handle, nullptr);
        EXPECT_FALSE(field.set(column, row, 3, nullptr));
    }
    EXPECT_FALSE(field.set(0, 0, 8, nullptr));
    EXPECT_FALSE(field.set(0, 0, -1, nullptr));
    EXPECT_EQ(field.get(0, 0).number, 1);
}

TEST(FieldCells, ShotLandsUnderTheLowestBlock)
{
    Field field = fieldFromText({"1......", "1......", "1......", "1......", "1......", "1......", "1......",
                                 "1......", "1......", "1......"});
    EXPECT_EQ(field.getShotPosY(3), 0);
    EXPECT_TRUE(field.shot(3, 2, nullptr));
    EXPECT_EQ(field.get(3, 0).number, 2);

    // Ten blocks fill rows 0 to 9, so one place is left. The shot into row 10 makes loseChk true,
    // and the landing row then equals the height, 11, which means the column is full.
    EXPECT_EQ(field.getShotPosY(0), 10);
    EXPECT_FALSE(field.loseChk());
    EXPECT_TRUE(field.shot(0, 6, nullptr));
    EXPECT_EQ(field.get(0, 10).number, 6);
    EXPECT_TRUE(field.loseChk());
    EXPECT_EQ(field.getShotPosY(0), 11);

    const Field full = field;
    EXPECT_FALSE(field.shot(0, 3, nullptr));
    EXPECT_EQ(fieldText(field), fieldText(full));
}

TEST(FieldCells, CatchTakesTheLowestBlockWithItsHandle)
{
    Field field = fieldFromText({"12.....", "3......"});
    giveEveryBlockItsHandle(field);
    EXPECT_EQ(field.getBlock(0).number, 3);
    EXPECT_EQ(field.get(0, 1).number, 3); // getBlock leaves it
    // delBlock hands the block back and clears its cell, so repeated calls climb the column: 3,
    // then 1, then 0 for nothing left.
    const Field::BlockData taken = field.delBlock(0);
    EXPECT_EQ(taken.number, 3);
    EXPECT_EQ(taken.handle, cellHandle(0, 1));
    EXPECT_EQ(field.get(0, 1).number, 0);
    EXPECT_EQ(field.get(0, 1).handle, nullptr);
    EXPECT_EQ(field.delBlock(0).number, 1);
    EXPECT_EQ(field.delBlock(0).number, 0); // empty column
    EXPECT_EQ(field.getBlock(5).number, 0);
}

TEST(FieldCells, ColumnsOutsideTheBoardChangeNothing)
{
    Field field = fieldFromText({"1234561"});
    const Field before = field;
    for (const int column : {-1, 7, 1000, -1000}) {
        EXPECT_FALSE(field.shot(column, 3, nullptr));
        // A bad column gives the same landing row as a full one, the height, so this value alone
        // cannot tell the two apart.
        EXPECT_EQ(field.getShotPosY(column), 11);
        EXPECT_EQ(field.getBlock(column).number, 0);
        EXPECT_EQ(field.delBlock(column).number, 0);
    }
    EXPECT_EQ(fieldText(field), fieldText(before));
    EXPECT_FALSE(field.shot(0, 9, nullptr)); // not a block number
}

// ---------------------------------------------------------------- power, end, bottom line

struct PowerCase {
    const char* name;
    std::initializer_list<const char*> before;
    std::initializer_list<const char*> after;
};

// Only 2 to 6 compete, a tie goes to the larger number, and 7s go only when none of those is on
// the board. With four 3s and four 5s the 5s go; in the last case the two 2s in the next line must
// not outvote the single 4.
const PowerCase powerCases[] = {
    {"four 3s and four 5s: the larger wins the tie", {"3355...", "3355..."}, {"33.....", "33....."}},
    {"three 2s beat two 6s", {"2226611"}, {"...6611"}},
    {"only 1s and 7s: the 7s go", {"1717..."}, {"1.1...."}},
    {"only 1s: nothing goes", {"111...."}, {"111...."}},
    {"the next line is not counted", {"4......"}, {"......."}},
};

TEST(FieldPower, RemovesTheMostCommonNumberFromTwoToSix)
{
    for (const PowerCase& c : powerCases) {
        SCOPED_TRACE(c.name);
        Field field = fieldFromText(c.before);
        field.set(0, -1, 2, nullptr);
        field.set(1, -1, 2, nullptr);
        field.powerEffect();
        EXPECT_EQ(fieldText(field), boardText(c.after));
        EXPECT_EQ(field.get(0, -1).number, 2);
    }
}

TEST(FieldPower, ListsColumnsFirstAndLeavesTheStatistics)
{
    Field field = fieldFromText({"55.....", "5......", "55....."});
    // A value that removing five blocks would not produce, so a write to this count would show.
    field.shaveCount = 9;
    const RemovedBlockList removed = field.powerEffect();
    const std::vector<std::pair<int, int>> expected = {{0, 0}, {0, 1}, {0, 2}, {1, 0}, {1, 2}};
    EXPECT_EQ(placesOf(removed), expected);
    EXPECT_EQ(field.shaveCount, 9);
    EXPECT_EQ(field.fallCount, 0);
}

TEST(FieldEnd, LoseEmptiesTheBoardLowestRowFirstThenTheNextLine)
{
    Field field = fieldFromText({"12.....", ".3....."});
    // Column 4 is filled before column 1, yet the list must name column 1 first: it follows the
    // columns, not the order of writing.
    field.set(4, -1, 6, nullptr);
    field.set(1, -1, 5, nullptr);
    const RemovedBlockList removed = field.lose();
    const std::vector<std::pair<int, int>> expected = {{1, 1}, {0, 0}, {1, 0}, {1, -1}, {4, -1}};
    EXPECT_EQ(placesOf(removed), expected);
    EXPECT_EQ(fieldText(field), boardText({}));
    for (int column = 0; column < 7; ++column) {
        EXPECT_EQ(field.get(column, -1).number, 0);
    }
}

TEST(FieldEnd, LoseChkLooksAtTheBottomRowOnly)
{
    Field field = fieldFromText({});
    field.set(6, 9, 1, nullptr);
    EXPECT_FALSE(field.loseChk());
    field.set(6, 10, 1, nullptr);
    EXPECT_TRUE(field.loseChk());
}

TEST(FieldEnd, BottomLineIsTheFirstEmptyRow)
{
    EXPECT_EQ(fieldFromText({}).bottomLine(), 0);
    EXPECT_EQ(fieldFromText({"1", "1", "..2", "3"}).bottomLine(), 4);
    // Blocks below a gap are ignored: the 3 in row 3 does not hide the empty row 2.
    EXPECT_EQ(fieldFromText({"1", "1", ".", "3"}).bottomLine(), 2);
    // No empty row gives -1, which is also the row number of the next line, so callers must test
    // for it before using the result as a row.
    EXPECT_EQ(fieldFromText({"1", "1", "1", "1", "1", "1", "1", "1", "1", "1", "......5"}).bottomLine(), -1);
}

// ---------------------------------------------------------------- value, reset, new line

TEST(FieldValue, ACopyIsIndependentOfItsOriginal)
{
    Field live = fieldFromText({"1234...", "5......"});
    Field copy = live;
    // The 2 lands under the 5 and makes seven, as do the 3 and 4, so the copy really loses four
    // blocks while the original must keep its own.
    copy.shot(0, 2, nullptr);
    copy.blkShave();
    copy.blkFall();
    copy.newLine();
    EXPECT_EQ(fieldText(live), boardText({"1234...", "5......"}));
    EXPECT_EQ(live.shaveCount, 0);
    EXPECT_EQ(live.get(0, -1).number, 0);
}

TEST(FieldValue, ResetEmptiesEverything)
{
    Field field = fieldFromText({"1234...", "5......"});
    field.newLine();
    // The 3 and 4 moved down together and still make seven, so the statistics are above 0 before
    // the reset.
    field.blkShave();
    field.reset(7, 11);
    EXPECT_EQ(fieldText(field), boardText({}));
    for (int column = 0; column < 7; ++column) {
        EXPECT_EQ(field.get(column, -1).number, 0);
    }
    EXPECT_EQ(field.getSevenCountdown(), Field::SevenInterval);
    EXPECT_EQ(field.shaveCount + field.shaveSum + field.fallCount, 0);
}

TEST(FieldValue, ResetKeepsSizesWithinTheBoardsArrays)
{
    Field field;
    field.reset(40, 99);
    EXPECT_EQ(field.getWidth(), Field::MaxWidth);
    EXPECT_EQ(field.getHeight(), Field::MaxHeight);
    // Sizes are held between 1 and the array limits, so a board has at least one cell. Row 1 of
    // this 1 by 1 board then reads as outside.
    field.reset(-3, 0);
    EXPECT_EQ(field.getWidth(), 1);
    EXPECT_EQ(field.getHeight(), 1);
    field.newLine();
    EXPECT_EQ(field.get(0, 1).number, -1);
}

TEST(FieldNewLine, FirstLineShiftsAnEmptyNextLineIn)
{
    Field field = fieldFromText({});
    const Field::NewLineReport report = field.newLine();
    EXPECT_EQ(fieldText(field), boardText({}));
    for (int column = 0; column < 7; ++column) {
        const int number = field.get(column, -1).number;
        EXPECT_GE(number, 1);
        // The countdown is far from 0 on a new board; a 7 can only be the sixth
        // rejection's way out.
        if (!report[column].fallback) {
            EXPECT_LE(number, 6) << "column " << column;
        }
    }
    // The numbers drawn by the first call wait in row -1 and reach row 0 only with the second, so
    // they are copied before it.
    const Field before = field;
    field.newLine();
    for (int column = 0; column < 7; ++column) {
        EXPECT_EQ(field.get(column, 0).number, before.get(column, -1).number);
    }
}

TEST(FieldNewLine, ShiftMovesEveryColumnDownAndDropsTheBottomRow)
{
    Field field = fieldFromText({"1234561", ".", ".", ".", ".", ".", ".", ".", ".", ".", "7......"});
    field.set(3, -1, 6, nullptr);
    field.newLine();
    EXPECT_EQ(field.get(3, 0).number, 6);
    EXPECT_EQ(field.get(0, 1).number, 1);
    EXPECT_EQ(field.get(6, 1).number, 1);
    EXPECT_EQ(field.get(0, 10).number, 0);
}

// The shift moves each block's handle with its number: the play screen finds the
// sprite of a block where the block now is, and the bottom row's handles go.
TEST(FieldNewLine, HandlesMoveDownWithTheirNumbers)
{
    Field field = fieldFromText({"1234561", "2", ".", ".", ".", ".", ".", ".", ".", "3", "7......"});
    int sprites[Field::MaxWidth][Field::MaxHeight + 1] = {};
    for (int column = 0; column < 7; ++column) {
        for (int row = -1; row < 11; ++row) {
            // The text board leaves the next line empty, so it gets numbers 1 to 6 by column, with
            // column 6 starting again at 1.
            const int number = row < 0 ? 1 + column % 6 : field.get(column, row).number;
            if (number >= 1) {
                field.set(column, row, number, &sprites[column][row + 1]);
            }
        }
    }
    const Field before = field;
    field.newLine();
    for (int column = 0; column < 7; ++column) {
        for (int row = 0; row < 11; ++row) {
            const Field::BlockData was = before.get(column, row - 1);
            const Field::BlockData now = field.get(column, row);
            EXPECT_EQ(now.number, was.number) << column << ", " << row;
            EXPECT_EQ(now.handle, was.handle) << column << ", " << row;
        }
        EXPECT_EQ(field.get(column, -1).handle, nullptr) << "a new entry has no sprite yet";
    }
}

TEST(FieldNewLine, ForcedSevenUnderTwoSevensIsTurnedAway)
{
    // Three lines of 21 entries without a 7 leave the countdown at 0 at a line's
    // end, unless a sixth rejection put a 7 in; find a seed where none did.
    Field field;
    // The check for seed 1 avoids asking for the countdown before initProc has run. If no seed up
    // to 99 leaves it at 0, the assertion after the loop stops the test.
    for (std::uint32_t seed = 1; seed < 100 && (seed == 1 || field.getSevenCountdown() != 0); ++seed) {
        Zemlo::Pavune2nd::sharedEngine().seed(seed);
        field.initProc(7, 11);
        for (int line = 0; line < 3; ++line) {
            field.newLine();
        }
    }
    ASSERT_EQ(field.getSevenCountdown(), 0);

    // The shift moves these to rows 1 and 0, so a 7 in row -1 would complete three in a column.
    // The countdown at 0 makes 7 the first attempt, and its rejection forces a second.
    field.set(0, -1, 7, nullptr);
    field.set(0, 0, 7, nullptr);
    const Field::NewLineReport report = field.newLine();
    EXPECT_EQ(report[0].attempts[0], 7);
    EXPECT_GE(report[0].attemptCount, 2);
    if (!report[0].fallback) {
        EXPECT_NE(field.get(0, -1).number, 7);
        // Still no 7 placed, so the next column tries one first too.
        EXPECT_EQ(report[1].attempts[0], 7);
    }
}

} // namespace
