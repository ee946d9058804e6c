/*
 * Checks which blocks one blkShave call erases and how it reports them. A run is a stretch of
 * neighbouring blocks in a row or column whose numbers add up to seven, or three or more sevens
 * side by side; sevens take no part in sums. Table cases compare the board, the size of the
 * returned list and the statistics with expected values. The last test plays long random games on
 * one field and checks each pass against a field rebuilt from scratch, which catches runs that a
 * partial search would miss.
 */
#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <random>
#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "FieldText.h"
#include "rules/Field.h"
#include "rules/Pavune2nd.h"

namespace {

struct EraseCase {
    const char* name;
    // Copying an initializer_list does not copy its elements, so the parameters made by ValuesIn
    // still point to the arrays behind eraseCases, which must therefore keep static storage.
    std::initializer_list<const char*> before;
    std::initializer_list<const char*> after;
    int count;
    // Each erased block counts once, even where runs overlap: 343 holds 3+4 and 4+3, yet its sum
    // is 10, not 14.
    int sum;
    int sevens;
};

// Runs are matched before anything is erased. Eight ones hold two runs, rows 0 to 6 and rows 1 to
// 7; erasing the first at once would strand the eighth.
const EraseCase eraseCases[] = {
    {"three then four", {"34....."}, {}, 2, 7, 0},
    {"three four three marks all three", {"343...."}, {}, 3, 10, 0},
    {"four three four marks all three", {"434...."}, {}, 3, 11, 0},
    {"two two two one down a column", {"2", "2", "2", "1"}, {}, 4, 7, 0},
    {"three five is no run", {"35....."}, {"35....."}, 0, 0, 0},
    {"an empty cell breaks a run", {"3.4...."}, {"3.4...."}, 0, 0, 0},
    {"seven ones in a row", {"1111111"}, {}, 7, 7, 0},
    {"eight ones down a column are two overlapping runs",
     {"1", "1", "1", "1", "1", "1", "1", "1", "7"},
     {".", ".", ".", ".", ".", ".", ".", ".", "7"},
     8, 8, 0},
    {"two sevens stay", {"77.....", "7", "."}, {"77.....", "7"}, 0, 0, 0},
    {"three sevens across", {"777...."}, {}, 3, 21, 3},
    {"four sevens across", {".7777.."}, {}, 4, 28, 4},
    {"three sevens down", {"7", "7", "7"}, {}, 3, 21, 3},
    {"four sevens down", {"7", "7", "7", "7", "1"}, {".", ".", ".", ".", "1"}, 4, 28, 4},
    {"a seven never joins a sum", {"67.....", "71....."}, {"67.....", "71....."}, 0, 0, 0},
    {"a seven breaks a sum run", {"371...."}, {"371...."}, 0, 0, 0},
    {"a seven run beside a sum run", {"16777.."}, {}, 5, 28, 3},
    {"diagonals never count", {"3......", ".4.....", "..3...."}, {"3......", ".4.....", "..3...."}, 0, 0, 0},
    {"crossing runs share their corner", {"34.....", "4......"}, {}, 3, 11, 0},
    {"crossing runs of sevens", {"777....", "7......", "7......"}, {}, 5, 35, 5},
};

// GoogleTest finds this by argument-dependent lookup and prints the case name; without it a
// failure would show the struct as raw bytes.
void PrintTo(const EraseCase& c, std::ostream* out)
{
    *out << c.name;
}

class EraseRuns : public ::testing::TestWithParam<EraseCase> {};

TEST_P(EraseRuns, ErasesEveryRunOfTheUnchangedGrid)
{
    const EraseCase& c = GetParam();
    Field field = fieldFromText(c.before);
    const RemovedBlockList removed = field.blkShave();
    EXPECT_EQ(fieldText(field), boardText(c.after));
    EXPECT_EQ(removed.size(), c.count);
    EXPECT_EQ(field.shaveCount, c.count);
    EXPECT_EQ(field.shaveSum, c.sum);
    EXPECT_EQ(field.shaveSevenCount, c.sevens);
}

INSTANTIATE_TEST_SUITE_P(Field, EraseRuns, ::testing::ValuesIn(eraseCases),
                         [](const ::testing::TestParamInfo<EraseCase>& info) {
                             std::string name;
                             for (const char* p = info.param.name; *p != '\0'; ++p) {
                                 // Test names may hold only letters, digits and underscores, so
                                 // "three then four" becomes threethenfour. Names that differ only
                                 // in dropped characters would clash.
                                 if (std::isalnum(static_cast<unsigned char>(*p))) {
                                     name += *p;
                                 }
                             }
                             return name;
                         });

TEST(FieldErase, ListsColumnByColumnWithNumbersAndHandles)
{
    // Two horizontal runs stacked: a row-by-row walk would list (1, 0) second.
    Field field = fieldFromText({"16.....", "52....."});
    giveEveryBlockItsHandle(field);
    const RemovedBlockList removed = field.blkShave();
    const std::vector<std::pair<int, int>> expected = {{0, 0}, {0, 1}, {1, 0}, {1, 1}};
    EXPECT_EQ(placesOf(removed), expected);
    for (const RemovedBlock& block : removed) {
        EXPECT_EQ(block.handle, cellHandle(block.column, block.row));
        // The field's own cell is already empty here, so the number is looked up in a fresh copy
        // of the starting board.
        EXPECT_EQ(block.number, fieldFromText({"16.....", "52....."}).get(block.column, block.row).number);
        EXPECT_EQ(field.get(block.column, block.row).handle, nullptr);
    }
}

TEST(FieldErase, StatisticsDescribeOnlyTheLatestShave)
{
    Field field = fieldFromText({"34.....", "7......"});
    field.blkShave();
    EXPECT_EQ(field.shaveCount, 2);
    field.blkShave();
    EXPECT_EQ(field.shaveCount, 0);
    EXPECT_EQ(field.shaveSum, 0);
}

} // namespace

namespace {

// The same board written cell by cell into a new field, which then looks at every
// row and column.
Field rebuilt(const Field& field)
{
    Field fresh;
    fresh.initProc(field.getWidth(), field.getHeight());
    for (int column = 0; column < field.getWidth(); ++column) {
        for (int row = -1; row < field.getHeight(); ++row) {
            fresh.set(column, row, field.get(column, row).number, nullptr);
        }
    }
    return fresh;
}

// Leaves the handles out, since rebuilt gives every cell a null one; the order of the list still
// counts in the comparison.
std::vector<std::vector<int>> removalsOf(const RemovedBlockList& removed)
{
    std::vector<std::vector<int>> blocks;
    for (const RemovedBlock& block : removed) {
        blocks.push_back({block.column, block.row, block.number});
    }
    return blocks;
}

// The erase pass looks only along the rows and columns of blocks placed since the
// previous one; over long random games it must find exactly what a full look finds.
TEST(FieldErase, FindsTheSameRunsAsALookAtTheWholeBoard)
{
    for (const std::uint32_t seed : {3u, 1'234u, 99'999u}) {
        SCOPED_TRACE(seed);
        // Seeding the shared engine as well as the local one makes the field's own random draws
        // repeat, so a failing step can be reproduced.
        Zemlo::Pavune2nd::sharedEngine().seed(seed);
        std::mt19937 random(seed);
        auto pick = [&random](const int low, const int high) {
            return std::uniform_int_distribution<int>(low, high)(random);
        };
        Field live;
        live.initProc(7, 11);
        for (int step = 0; step < 5'000; ++step) {
            switch (pick(0, 6)) {
            case 0: live.newLine(); break;
            case 1: live.shot(pick(0, 6), pick(1, 7), nullptr); break;
            case 2: live.delBlock(pick(0, 6)); break;
            case 3: live.set(pick(0, 6), pick(-1, 10), pick(0, 7), nullptr); break;
            case 4: live.blkFall(); break;
            case 5: live.powerEffect(); break;
            default: live.shot(pick(0, 6), pick(1, 7), nullptr); live.shot(pick(0, 6), pick(1, 7), nullptr); break;
            }
            // Skipping about half the passes lets changes from several steps pile up, so the
            // record of touched rows and columns has to last until the next pass.
            if (pick(0, 1) == 0) {
                Field whole = rebuilt(live);
                ASSERT_EQ(removalsOf(live.blkShave()), removalsOf(whole.blkShave())) << "step " << step;
            }
        }
    }
}

} // namespace
