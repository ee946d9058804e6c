/*
 * Checks the record of play: the mark and rank worked out from it, its counters and top lists, and
 * its binary form. Most tests fill a record through its Add methods and public fields, then read
 * it back directly or after SaveToMemory and LoadFromMemory. The payload has a fixed size and
 * layout, with fewer size slots than a record in memory can count, so some detail is merged or
 * dropped on the way. Loading needs at least one byte after the payload, which is why the tests
 * append 0xFF before a load that should succeed.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/PlayData.h"

namespace {

using Color = PlayData::Color;

// Reads four bytes with the highest first, the order the payload uses; offset + 3 must lie inside
// bytes.
std::uint32_t valueAt(const Bytes& bytes, std::size_t offset)
{
    return (std::uint32_t{bytes[offset]} << 24) | (std::uint32_t{bytes[offset + 1]} << 16)
        | (std::uint32_t{bytes[offset + 2]} << 8) | bytes[offset + 3];
}

Bytes payloadOf(const PlayData& record)
{
    Bytes out;
    record.SaveToMemory(out);
    return out;
}

// The record of a strong game: every evaluation part at its cap but the score rate.
PlayData strongGame(std::uint32_t score)
{
    PlayData record;
    record.totalScore = score;
    record.totalLine = 100;
    record.AddMultiShave(5, 2);
    record.AddMultiShave(9, 1);
    record.AddMultiFall(6, 3);
    record.AddChainTop(100);
    record.allClear = 3;
    return record;
}

TEST(PlayDataTest, AnEmptyRecordIsRankE)
{
    const PlayData record;
    EXPECT_EQ(record.GetEvaluation(), 0.0f);
    EXPECT_EQ(record.GetEvaluationText(), "E");
    EXPECT_EQ(record.GetEvaluationTextColor(), (Color{255, 127, 127, 255}));
}

TEST(PlayDataTest, EvaluationParts)
{
    struct Case {
        const char* name;
        PlayData record;
        PlayData::Evaluations parts;
        float mark;
        const char* rank;
    };
    // A huge score with no lines has no rate per line, so the score part must come out as 0.
    PlayData noLines;
    noLines.totalScore = 4000000000u;
    PlayData manyLines;
    manyLines.totalLine = 250;
    manyLines.totalScore = 250 * 1000;
    // These counts go beyond those of strongGame, yet the last four parts stay at the same 6, 6, 2
    // and 12. Without score or lines that makes 26, a D.
    PlayData overCaps;
    overCaps.AddMultiShave(5, 5);
    overCaps.AddMultiShave(3, 9);
    overCaps.AddMultiFall(12, 4);
    overCaps.AddChainTop(400);
    overCaps.allClear = 9;
    // The score part is the whole points per line divided by 50, at most 54: 270000 / 100 is 2700
    // and gives 54, while 269999 / 100 is cut to 2699 and gives 53.98. The line part is a fifth of
    // the lines, at most 20.
    const Case cases[] = {
        {"270,000 points in 100 lines", strongGame(270000), {54, 20, 6, 6, 2, 12}, 100.0f, "S"},
        {"269,999 points in 100 lines", strongGame(269999), {53.98f, 20, 6, 6, 2, 12}, 99.98f, "A"},
        {"no lines", noLines, {0, 0, 0, 0, 0, 0}, 0.0f, "E"},
        {"lines count up to 100 only", manyLines, {20, 20, 0, 0, 0, 0}, 40.0f, "C"},
        {"capped parts", overCaps, {0, 0, 6, 6, 2, 12}, 26.0f, "D"},
    };
    for (const Case& c : cases) {
        const PlayData::Evaluations parts = c.record.GetEvaluations();
        for (std::size_t i = 0; i < parts.size(); ++i) {
            EXPECT_NEAR(parts[i], c.parts[i], 1e-4) << c.name << " part " << i;
        }
        EXPECT_NEAR(c.record.GetEvaluation(), c.mark, 1e-4) << c.name;
        EXPECT_EQ(c.record.GetEvaluationText(), c.rank) << c.name;
    }
}

TEST(PlayDataTest, AnyScoreRateBeyondTheCapStaysAt100)
{
    // Forty million points per line still count as 54, which with the other 46 makes exactly 100.
    PlayData record = strongGame(4000000000u);
    EXPECT_EQ(record.GetEvaluation(), 100.0f);
    EXPECT_EQ(record.GetEvaluationText(), "S");
}

TEST(PlayDataTest, RankLetterAndColourOfAMark)
{
    struct Case {
        float mark;
        const char* text;
        Color color;
    };
    // Each rank starts at its lower bound and spans 20 marks, except S, which needs the full 100;
    // the pairs test both sides of every border.
    const Case cases[] = {
        {0.0f, "E", {255, 127, 127, 255}},   {19.99f, "E", {255, 127, 127, 255}},
        {20.0f, "D", {255, 127, 255, 255}},  {39.99f, "D", {255, 127, 255, 255}},
        {40.0f, "C", {127, 127, 255, 255}},  {59.99f, "C", {127, 127, 255, 255}},
        {60.0f, "B", {127, 255, 255, 255}},  {79.99f, "B", {127, 255, 255, 255}},
        {80.0f, "A", {127, 255, 127, 255}},  {99.99f, "A", {127, 255, 127, 255}},
        {100.0f, "S", {255, 255, 127, 255}},
    };
    for (const Case& c : cases) {
        const PlayData::TextColorPair& pair = PlayData::EvaluationTextColorPair(c.mark);
        EXPECT_EQ(pair.first, c.text) << c.mark;
        EXPECT_EQ(pair.second, c.color) << c.mark;
    }
}

TEST(PlayDataTest, TopListsRankDistinctValues)
{
    PlayData record;
    record.AddMultiShaveTop(5);
    record.AddMultiShaveTop(5);
    record.AddMultiShaveTop(3);
    // Ranks start at 1, so 0 yields 0, as does a rank past the last entry. The repeated 5 takes
    // one place, leaving 3 second.
    EXPECT_EQ(record.GetMultiShaveTop(0), 0u);
    EXPECT_EQ(record.GetMultiShaveTop(1), 5u);
    EXPECT_EQ(record.GetMultiShaveTop(2), 3u);
    EXPECT_EQ(record.GetMultiShaveTop(3), 0u);
}

TEST(PlayDataTest, CountsExactlyOrFromASizeUp)
{
    PlayData record;
    record.AddMultiShave(3, 4);
    record.AddMultiShave(5, 1);
    record.AddMultiShave(7, 2);
    // With true the count covers the given size and all above it: one of size 5 and two of size 7
    // make 3. With false only the exact size counts, so size 4 gives 0.
    EXPECT_EQ(record.GetMultiShave(5, true), 3u);
    EXPECT_EQ(record.GetMultiShave(4, false), 0u);
    EXPECT_EQ(record.GetMultiShave(3, false), 4u);
    EXPECT_EQ(record.GetMultiShave(0, true), 7u);
    EXPECT_EQ(record.GetMultiFall(2, true), 0u);

    // A count stops at its largest value, and so does a sum over counts.
    record.AddShaveBlock(1, 0xFFFFFFFFu);
    record.AddShaveBlock(1, 2);
    record.AddShaveBlock(7, 5);
    EXPECT_EQ(record.GetShaveBlock(1), 0xFFFFFFFFu);
    EXPECT_EQ(record.GetShaveBlockAll(), 0xFFFFFFFFu);
    EXPECT_EQ(record.GetFallBlock(3), 0u);
}

TEST(PlayDataTest, AnEmptyRecordSavesAs264ZeroBytesAppended)
{
    // The bytes already in the buffer must stay, because saving appends to it.
    Bytes out = {0xF0, 0x01, 0xB0};
    EXPECT_TRUE(PlayData().SaveToMemory(out));
    ASSERT_EQ(out.size(), 3 + PlayData::PayloadSize);
    EXPECT_EQ(Bytes(out.begin() + 3, out.end()), Bytes(PlayData::PayloadSize, 0));
}

TEST(PlayDataTest, PayloadLayout)
{
    PlayData record;
    record.AddShaveBlock(1, 11);
    record.AddShaveBlock(7, 17);
    record.AddFallBlock(1, 21);
    // Four different bytes, so a wrong byte order would show.
    record.totalScore = 0x01020304u;
    record.totalLine = 55;
    record.AddMultiShave(3, 33);
    record.AddMultiShave(11, 1);
    record.AddMultiShave(14, 2);
    record.AddMultiFall(2, 22);
    record.AddMultiFall(9, 4);
    record.AddMultiFall(20, 5);
    record.AddMultiShaveTop(14);
    record.AddMultiFallTop(20);
    record.playCount = 1;
    record.playPoint = 12;
    record.AddChainTop(6);
    record.allClear = 2;
    record.exp = 999;
    const Bytes payload = payloadOf(record);
    ASSERT_EQ(payload.size(), PlayData::PayloadSize);
    // Each value takes four bytes. Shave sizes 3 to 10 start at 64 and fall sizes 2 to 9 at 96,
    // the last slot of each holding everything larger too: sizes 11 and 14 give 1 + 2 = 3 at 92,
    // sizes 9 and 20 give 4 + 5 = 9 at 124. Each top list has ten places, 40 bytes.
    const std::pair<std::size_t, std::uint32_t> expected[] = {
        {0, 11},  {24, 17}, {28, 21},  {56, 0x01020304u}, {60, 55}, {64, 33},  {92, 3},   {96, 22},
        {124, 9}, {128, 14}, {132, 0}, {168, 20},         {208, 1}, {212, 12}, {216, 6},  {256, 2},
        {260, 999},
    };
    for (const auto& [offset, value] : expected) {
        EXPECT_EQ(valueAt(payload, offset), value) << "offset " << offset;
    }
}

TEST(PlayDataTest, LoadingMergesBigStepsAndDropsSmallOnes)
{
    PlayData record;
    for (const std::uint32_t size : {1u, 2u, 12u, 15u}) {
        record.AddMultiShave(size, 1);
        record.AddMultiShaveTop(size);
    }
    for (const std::uint32_t size : {1u, 9u, 11u}) {
        record.AddMultiFall(size, 1);
    }
    Bytes bytes = payloadOf(record);
    bytes.push_back(0xFF);
    PlayData loaded;
    ASSERT_TRUE(loaded.LoadFromMemory(bytes, 0u));
    // Sizes 12 and 15 share the last slot and come back as two of size 10; sizes 1 and 2 have no
    // slot and are lost.
    EXPECT_EQ(loaded.GetMultiShave(10, false), 2u);
    EXPECT_EQ(loaded.GetMultiShave(10, true), 2u);
    EXPECT_EQ(loaded.GetMultiShave(1, false), 0u);
    EXPECT_EQ(loaded.GetMultiShave(2, false), 0u);
    EXPECT_EQ(loaded.GetMultiFall(9, false), 2u);
    EXPECT_EQ(loaded.GetMultiFall(1, false), 0u);
    // The top list stores the sizes themselves, so it keeps 12 and 15 apart and the small ones
    // too.
    const std::uint32_t ranks[] = {15, 12, 2, 1, 0};
    for (std::uint32_t rank = 1; rank <= 5; ++rank) {
        EXPECT_EQ(loaded.GetMultiShaveTop(rank), ranks[rank - 1]) << rank;
    }
}

TEST(PlayDataTest, SavingWhatWasLoadedGivesTheSameBytes)
{
    PlayData record = strongGame(123456);
    // With the 100 of strongGame this offers 15 chains for ten places: 100, then 42 down to 18 in
    // steps of 3.
    for (std::uint32_t chain = 1; chain <= 14; ++chain) {
        record.AddChainTop(chain * 3);
    }
    record.AddFallBlock(4, 8);
    record.playCount = 3;
    record.exp = 77;
    Bytes bytes = payloadOf(record);
    bytes.push_back(0xFF);
    PlayData loaded;
    // A count set beforehand must be gone afterwards, since loading replaces the record instead of
    // adding to it.
    loaded.AddShaveBlock(2, 99);
    ASSERT_TRUE(loaded.LoadFromMemory(bytes, 0u));
    EXPECT_EQ(payloadOf(loaded), payloadOf(record));
    EXPECT_EQ(loaded.GetShaveBlock(2), 0u);
    EXPECT_EQ(loaded.GetChainTop(1), 100u);
    EXPECT_EQ(loaded.GetChainTop(2), 42u);
    EXPECT_EQ(loaded.GetChainTop(10), 18u);
}

TEST(PlayDataTest, EveryPayloadByteNeedsAByteAfterIt)
{
    PlayData record;
    record.totalScore = 5000;
    record.exp = 31;
    const Bytes exact = payloadOf(record);
    PlayData loaded;
    std::size_t cursor = 0;
    // The last payload byte has none after it, so the load fails although the cursor has reached
    // the end.
    EXPECT_FALSE(loaded.LoadFromMemory(exact, cursor));
    EXPECT_EQ(cursor, exact.size());

    Bytes followed = exact;
    followed.push_back(0xFF);
    cursor = 0;
    EXPECT_TRUE(loaded.LoadFromMemory(followed, cursor));
    // On success the cursor stops on the byte after the payload, here the 0xFF.
    EXPECT_EQ(cursor, PlayData::PayloadSize);
    EXPECT_EQ(loaded.exp, 31u);
}

TEST(PlayDataTest, LoadingAtAnOffset)
{
    PlayData record;
    record.totalLine = 42;
    Bytes bytes = {0xF0, 0x01, 0xB0};
    record.SaveToMemory(bytes);
    bytes.push_back(0xFF);
    PlayData loaded;
    EXPECT_TRUE(loaded.LoadFromMemory(bytes, 3u));
    EXPECT_EQ(loaded.totalLine, 42u);
    // From offset 4 exactly 264 bytes remain, with none to follow them. An offset far past the end
    // must fail as well.
    EXPECT_FALSE(loaded.LoadFromMemory(bytes, 4u));
    EXPECT_FALSE(loaded.LoadFromMemory(bytes, 100000u));
}

TEST(PlayDataTest, ACutPayloadKeepsWhatWasReadAndStopsTheCursor)
{
    PlayData record;
    record.AddShaveBlock(3, 9);
    record.totalScore = 700;
    record.totalLine = 8;
    const Bytes payload = payloadOf(record);
    // Cut inside totalLine: the values before it are in, the rest is not.
    const Bytes cut(payload.begin(), payload.begin() + 62);
    PlayData loaded;
    std::size_t cursor = 0;
    // Byte 62 is halfway through totalLine, which fills 60 to 63. A failed load is not rolled
    // back: the score at 56 is in, while totalLine stays 0 rather than taking half a value.
    EXPECT_FALSE(loaded.LoadFromMemory(cut, cursor));
    EXPECT_EQ(cursor, cut.size());
    EXPECT_EQ(loaded.GetShaveBlock(3), 9u);
    EXPECT_EQ(loaded.totalScore, 700u);
    EXPECT_EQ(loaded.totalLine, 0u);
}

} // namespace
