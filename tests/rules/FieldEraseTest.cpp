#include <gtest/gtest.h>

#include <cctype>
#include <initializer_list>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "FieldText.h"
#include "rules/Field.h"

namespace {

struct EraseCase {
    const char* name;
    std::initializer_list<const char*> before;
    std::initializer_list<const char*> after;
    int count;
    int sum;
    int sevens;
};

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
