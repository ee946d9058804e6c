/*
 * Checks a generator that deals shuffled sets of 1 to 6 and puts given-back numbers behind the set
 * in hand. The fixture seeds the one shared engine and then calls init, so each test starts from
 * the same point in the random sequence. Tests that compare two deals copy the generator first and
 * stay within the numbers it already holds, because fresh sets draw on the engine that copies
 * share.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "rules/Pavune2nd.h"

namespace {

using Zemlo::Pavune2nd;

std::vector<int> deal(Pavune2nd& generator, const int count)
{
    std::vector<int> numbers;
    for (int i = 0; i < count; ++i) {
        numbers.push_back(generator.get());
    }
    return numbers;
}

// Takes its argument by value, so sorting leaves the caller's dealt order intact for the
// comparison of sets.
bool isPermutationOfOneToSix(std::vector<int> numbers)
{
    std::sort(numbers.begin(), numbers.end());
    return numbers == std::vector<int>{1, 2, 3, 4, 5, 6};
}

class Generator : public ::testing::Test {
protected:
    void SetUp() override
    {
        Pavune2nd::sharedEngine().seed(77);
        generator.init();
    }

    Pavune2nd generator;
};

TEST_F(Generator, DealsSetsOfSixInRandomOrder)
{
    std::vector<std::vector<int>> sets;
    for (int i = 0; i < 20; ++i) {
        sets.push_back(deal(generator, 6));
        EXPECT_TRUE(isPermutationOfOneToSix(sets.back()));
    }
    // unique drops only adjacent repeats, so equal sets must be sorted next to each other first.
    std::sort(sets.begin(), sets.end());
    EXPECT_GT(std::unique(sets.begin(), sets.end()) - sets.begin(), 10);
}

TEST_F(Generator, ReturnedNumbersComeAfterTheSetInTheOrderGiven)
{
    const std::vector<int> firstTwo = deal(generator, 2);
    // Copied before the ungets, so it still shows how the set would have run on without them.
    Pavune2nd untouched = generator;
    generator.unget(4);
    generator.unget(1);
    generator.unget(4);
    const std::vector<int> restOfSet = deal(generator, 4);
    EXPECT_EQ(restOfSet, deal(untouched, 4));
    EXPECT_EQ(deal(generator, 3), (std::vector<int>{4, 1, 4}));
    EXPECT_TRUE(isPermutationOfOneToSix(deal(generator, 6)));
}

TEST_F(Generator, SrandLeavesAGeneratorThatHoldsNumbersAlone)
{
    deal(generator, 1);
    Pavune2nd copy = generator;
    generator.unget(2);
    copy.unget(2);
    generator.srand();
    generator.srand();
    // Five numbers of the set remain and the returned 2 follows, so six deals cover everything
    // held.
    EXPECT_EQ(deal(generator, 6), deal(copy, 6));
}

TEST_F(Generator, CopiesDealTheSamePendingNumbers)
{
    deal(generator, 3);
    generator.unget(6);
    Pavune2nd copy = generator;
    EXPECT_EQ(deal(generator, 4), deal(copy, 4));
    // Fresh sets come from the one shared engine, so the copies now part ways
    // while each still deals whole sets.
    EXPECT_TRUE(isPermutationOfOneToSix(deal(generator, 6)));
    EXPECT_TRUE(isPermutationOfOneToSix(deal(copy, 6)));
}

TEST_F(Generator, InitForgetsPendingAndReturnedNumbers)
{
    deal(generator, 2);
    generator.unget(5);
    generator.init();
    EXPECT_TRUE(isPermutationOfOneToSix(deal(generator, 6)));
    EXPECT_TRUE(isPermutationOfOneToSix(deal(generator, 6)));
}

TEST_F(Generator, SharedEngineReplaysFromAFixedSeed)
{
    const std::vector<int> first = deal(generator, 12);
    // Same order as in SetUp: seed, then init.
    Pavune2nd::sharedEngine().seed(77);
    generator.init();
    EXPECT_EQ(deal(generator, 12), first);
}

} // namespace
