// Thousands of generated lines on boards that a random player keeps changing, each
// line checked against the rules a new entry must pass and against a model of the
// dealer: shuffled sets of 1 to 6, with given-back numbers dealt first once a set
// is used up, in the order they were given back.

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <deque>
#include <random>

#include "rules/Field.h"
#include "rules/Pavune2nd.h"

namespace {

constexpr int Width = 7;
constexpr int Height = 11;

// The board as the new line sees it: the shifted grid and the line being filled.
struct LineView {
    std::array<std::array<int, Height>, Width> grid{};
    std::array<int, Width> line{};

    explicit LineView(const Field& after)
    {
        for (int c = 0; c < Width; ++c) {
            line[c] = after.get(c, -1).number;
            for (int r = 0; r < Height; ++r) {
                grid[c][r] = after.get(c, r).number;
            }
        }
    }

    int cell(const int c, const int r) const { return c >= 0 && c < Width && r < Height ? grid[c][r] : -1; }

    // What rule, if any, turns n away as the entry of column c (columns left of c
    // already hold their final entries). 0 when n is accepted.
    char brokenRule(const int c, const int n) const
    {
        if (n != 7 && n == cell(c, 0)) return 'a';
        if (c >= 1 && n != 7 && n == line[c - 1]) return 'b';
        if (c >= 2 && n == cell(c - 1, 0) && n == cell(c - 2, 1)) return 'c';
        if (n == cell(c + 1, 0) && n == cell(c + 2, 1)) return 'd';
        int s = n;
        for (int k = c - 1; k >= 0 && s < 7; --k) {
            s += line[k];
            if (s == 7) return 'e';
        }
        s = n;
        for (int r = 0; r < Height && s < 7; ++r) {
            s += grid[c][r];
            if (s == 7) return 'f';
            if (grid[c][r] == 0) break;
        }
        const bool thirdAlongLine = c >= 2 && line[c - 1] == 7 && line[c - 2] == 7;
        const bool thirdDownColumn = cell(c, 0) == 7 && cell(c, 1) == 7;
        if (n == 7 && (thirdAlongLine || thirdDownColumn)) return 'g';
        return 0;
    }
};

// Follows what the dealer must hand out, knowing only the numbers given back.
class DealerModel {
public:
    void srand()
    {
        if (!known.empty() || setLeft > 0) {
            return;
        }
        known.assign(returned.begin(), returned.end());
        returned.clear();
        setLeft = 6;
        setSeen = 0;
    }

    // Whether n is a number the dealer may hand out next.
    bool deal(const int n)
    {
        srand();
        if (!known.empty()) {
            const int expected = known.front();
            known.pop_front();
            return n == expected;
        }
        const unsigned bit = 1u << n;
        const bool fresh = n >= 1 && n <= 6 && (setSeen & bit) == 0;
        setSeen |= bit;
        --setLeft;
        return fresh;
    }

    void giveBack(const int n)
    {
        returned.push_back(n);
        mostReturned = std::max(mostReturned, static_cast<int>(returned.size()));
    }

    int mostReturned = 0;

private:
    std::deque<int> known;
    std::deque<int> returned;
    int setLeft = 0;
    unsigned setSeen = 0;
};

struct Tally {
    int lines = 0;
    int countdownSevens = 0;
    int fallbacks = 0;
    int givenBack = 0;
};

// One line: every attempt replayed against the rules and the dealer model.
void checkLine(const Field& before, const Field& after, const Field::NewLineReport& report, DealerModel& dealer,
               Tally& tally)
{
    const LineView view(after);
    int countdown = before.getSevenCountdown();
    for (int c = 0; c < Width; ++c) {
        SCOPED_TRACE(testing::Message() << "line " << tally.lines << " column " << c);
        const Field::NextLineChoice& choice = report[c];
        dealer.srand();
        ASSERT_GE(choice.attemptCount, 1);
        ASSERT_LE(choice.attemptCount, 6);
        for (int k = 0; k < choice.attemptCount; ++k) {
            const int n = choice.attempts[k];
            if (k == 0 && countdown <= 0) {
                ASSERT_EQ(n, 7) << "the countdown forces a 7 first";
                ++tally.countdownSevens;
            } else {
                ASSERT_TRUE(dealer.deal(n)) << "attempt " << k << " dealt " << n << " out of turn";
            }
            const bool last = k + 1 == choice.attemptCount;
            const char rule = view.brokenRule(c, n);
            if (!last || choice.fallback) {
                ASSERT_NE(rule, 0) << "attempt " << k << " with " << n << " was turned away by no rule";
                if (n != 7 && !last) {
                    dealer.giveBack(n);
                    ++tally.givenBack;
                }
            } else {
                ASSERT_EQ(rule, 0) << "accepted " << n << " breaks rule " << rule;
            }
        }
        const int entry = view.line[c];
        if (choice.fallback) {
            ASSERT_EQ(choice.attemptCount, 6);
            ASSERT_EQ(entry, 7);
            ++tally.fallbacks;
        } else {
            ASSERT_EQ(entry, choice.attempts[choice.attemptCount - 1]);
            ASSERT_TRUE(entry != 7 || (choice.attemptCount == 1 && countdown <= 0))
                << "a 7 that neither the countdown nor the sixth rejection made";
        }
        countdown = entry == 7 ? Field::SevenInterval : std::max(countdown - 1, 0);
    }
    ASSERT_EQ(after.getSevenCountdown(), countdown);
    for (int c = 0; c < Width; ++c) {
        ASSERT_EQ(after.get(c, 0).number, before.get(c, -1).number);
        for (int r = 1; r < Height; ++r) {
            ASSERT_EQ(after.get(c, r).number, before.get(c, r - 1).number);
        }
    }
}

// A rough player: catches and shoots a few blocks, then the board settles.
void play(Field& field, std::mt19937& moves)
{
    std::uniform_int_distribution<int> column(0, Width - 1);
    const int catches = std::uniform_int_distribution<int>(0, 3)(moves);
    for (int i = 0; i < catches; ++i) {
        const Field::BlockData block = field.delBlock(column(moves));
        field.blkFall();
        if (block.number > 0) {
            field.shot(column(moves), block.number, nullptr);
            field.blkShave();
            field.blkFall();
        }
    }
}

TEST(NewLineProperty, GeneratedLinesKeepEveryRuleOfTheDealAndTheBoard)
{
    const std::uint32_t seeds[] = {1, 20'261'223, 0xC0FFEE, 424'242, 7};
    Tally tally;
    int mostReturned = 0;
    for (const std::uint32_t seed : seeds) {
        SCOPED_TRACE(testing::Message() << "seed " << seed);
        Zemlo::Pavune2nd::sharedEngine().seed(seed);
        std::mt19937 moves(seed);
        DealerModel dealer;
        Field field;
        field.initProc(Width, Height);
        for (int line = 0; line < 2'500; ++line) {
            const Field before = field;
            const Field::NewLineReport report = field.newLine();
            checkLine(before, field, report, dealer, tally);
            if (HasFatalFailure()) {
                return;
            }
            ++tally.lines;
            field.blkShave();
            field.blkFall();
            play(field, moves);
        }
        mostReturned = std::max(mostReturned, dealer.mostReturned);
    }
    EXPECT_GE(tally.lines, 10'000);
    // Every path of the algorithm was taken (a forced 7 turned away is rare on
    // such boards; FieldNewLine.ForcedSevenUnderTwoSevensIsTurnedAway covers it), so the checks above had something to see.
    EXPECT_GT(tally.countdownSevens, 100);
    EXPECT_GT(tally.fallbacks, 0);
    EXPECT_GT(tally.givenBack, 1'000);
    EXPECT_LT(mostReturned, 64) << "the dealer keeps at most 64 given-back numbers";
    RecordProperty("countdownSevens", tally.countdownSevens);
    RecordProperty("fallbacks", tally.fallbacks);
    RecordProperty("mostReturned", mostReturned);
}

} // namespace
