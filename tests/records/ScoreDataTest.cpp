/*
 * Checks the ranking and history lists, which keep ten records per mode, each under a key of its
 * own. Adding to the ranking places a record by score, while adding to the history puts it in slot
 * 0 and shifts the others. The tests write through ScoreData, or through SaveData and the raw
 * store when they need special bytes, and mostly read the result back with the scores helper. They
 * also pin down that an update either moves the whole list or leaves it unchanged.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <string>
#include <vector>

#include "records/PlayData.h"
#include "records/SaveData.h"
#include "records/ScoreData.h"
#include "support/StoreFile.h"
#include "support/TempDataDir.h"

namespace {

// The line count plays no part in the order, so tests use it as a mark to tell records with equal
// scores apart.
PlayData game(std::uint32_t score, std::uint32_t lines = 0)
{
    PlayData record;
    record.totalScore = score;
    record.totalLine = lines;
    record.playCount = 1;
    return record;
}

class ScoreDataTest : public TempDataDir {
protected:
    // The scores of places (or slots) 0 to 9; -1 where the key does not load.
    std::vector<long long> scores(GameMode mode, ScoreData::ScoreKind kind)
    {
        // The wider signed type keeps -1 distinct from every 32-bit score, including large ones
        // such as 4000000000.
        std::vector<long long> result;
        for (std::uint32_t i = 0; i < ScoreData::Entries; ++i) {
            PlayData record;
            const bool loaded = kind == ScoreData::RANKING ? ScoreData::getRankingData(mode, i, record)
                                                           : ScoreData::getHistoryData(mode, i, record);
            result.push_back(loaded ? static_cast<long long>(record.totalScore) : -1);
        }
        return result;
    }

    // Stores each score at the given place without sorting, so callers pass them highest first.
    // The place number becomes the line count. A failed ASSERT_TRUE leaves only this helper, not
    // the test that called it.
    void fillRanking(GameMode mode, const std::vector<std::uint32_t>& placeScores)
    {
        for (std::uint32_t place = 0; place < placeScores.size(); ++place) {
            ASSERT_TRUE(ScoreData::setRankingData(mode, place, game(placeScores[place], place)));
        }
    }
};

TEST_F(ScoreDataTest, Keys)
{
    EXPECT_EQ(ScoreData::GetSaveKey(GameMode::STANDARD, ScoreData::RANKING, 0), "STANDARD_RANKING_0");
    EXPECT_EQ(ScoreData::GetSaveKey(GameMode::ENDLESS, ScoreData::HISTORY, 9), "ENDLESS_HISTORY_9");
}

TEST_F(ScoreDataTest, AStoredPlaceHasTheCommonBodyAndReadsBack)
{
    PlayData record = game(1200, 14);
    record.AddChainTop(3);
    ASSERT_TRUE(ScoreData::setRankingData(GameMode::ENDLESS, 4, record));
    Bytes body;
    ASSERT_TRUE(SaveData::Load("ENDLESS_RANKING_4", body));
    // The body is 2 header bytes, the tag 0xB0, 264 payload bytes and the end marker, 268 in all;
    // Load hands back 4 checksum bytes behind them.
    ASSERT_EQ(body.size(), 268u + 4u);
    EXPECT_EQ(body[0], 0xF0);
    EXPECT_EQ(body[1], 0x01);
    EXPECT_EQ(body[2], 0xB0);
    EXPECT_EQ(body[267], 0xFF);

    PlayData loaded;
    ASSERT_TRUE(ScoreData::getRankingData(GameMode::ENDLESS, 4, loaded));
    EXPECT_EQ(loaded.totalScore, 1200u);
    EXPECT_EQ(loaded.totalLine, 14u);
    // Top lists are counted from 1, so this is the best chain.
    EXPECT_EQ(loaded.GetChainTop(1), 3u);
    // The same place in the other mode is a different key, and nothing was stored there.
    EXPECT_FALSE(ScoreData::getRankingData(GameMode::STANDARD, 4, loaded));
}

TEST_F(ScoreDataTest, PlacesOutsideTheListAreNoKeys)
{
    PlayData record = game(7);
    EXPECT_FALSE(ScoreData::setRankingData(GameMode::STANDARD, 10, record));
    // As a signed 32-bit number 4000000000 would be negative and slip under an upper limit of 10,
    // so the index has to be compared unsigned.
    EXPECT_FALSE(ScoreData::setHistoryData(GameMode::STANDARD, 4000000000u, record));
    EXPECT_FALSE(ScoreData::getRankingData(GameMode::STANDARD, 10, record));
    // A refused place must not leave a key behind either.
    EXPECT_FALSE(SaveData::Exists("STANDARD_RANKING_10"));
}

// An update writes all ten keys, not just the one that changed. Places that had no key are stored
// as empty records, which is why they read 0 here instead of -1, while the untouched mode stays at
// -1.
TEST_F(ScoreDataTest, TheFirstGameFillsPlaceAndSlotZeroAndEmptiesTheRest)
{
    ASSERT_TRUE(ScoreData::addHistoryData(GameMode::STANDARD, game(1200)));
    ASSERT_TRUE(ScoreData::addRankingData(GameMode::STANDARD, game(1200)));
    const std::vector<long long> expected = {1200, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    EXPECT_EQ(scores(GameMode::STANDARD, ScoreData::RANKING), expected);
    EXPECT_EQ(scores(GameMode::STANDARD, ScoreData::HISTORY), expected);
    EXPECT_EQ(scores(GameMode::ENDLESS, ScoreData::RANKING), std::vector<long long>(10, -1));
}

TEST_F(ScoreDataTest, AGameWithoutPointsEntersTheHistoryButNotTheRanking)
{
    // A score of 0 only equals the empty last place and does not beat it, so the record is left
    // out, yet the call still succeeds and stores ten empty places. The 33 lines would reveal the
    // record if it had entered.
    ASSERT_TRUE(ScoreData::addRankingData(GameMode::ENDLESS, game(0, 33)));
    ASSERT_TRUE(ScoreData::addHistoryData(GameMode::ENDLESS, game(0, 33)));
    for (std::uint32_t place = 0; place < ScoreData::Entries; ++place) {
        PlayData record;
        ASSERT_TRUE(ScoreData::getRankingData(GameMode::ENDLESS, place, record));
        EXPECT_EQ(record.totalLine, 0u) << place;
    }
    PlayData newest;
    ASSERT_TRUE(ScoreData::getHistoryData(GameMode::ENDLESS, 0, newest));
    EXPECT_EQ(newest.totalLine, 33u);
}

TEST_F(ScoreDataTest, ANewGameMustBeatPlaceNineStrictly)
{
    struct Case {
        std::uint32_t lastPlace;
        std::uint32_t newScore;
        bool enters;
    };
    // 501 beats 500 but not the 510 above it, so it stays at place 9. 4000000000 goes to place 0
    // and pushes 500 off the end; compared as a signed number it would lose instead.
    const Case cases[] = {{0, 0, false}, {500, 500, false}, {500, 501, true}, {500, 499, false}, {500, 4000000000u, true}};
    for (const Case& c : cases) {
        std::vector<std::uint32_t> placeScores = {900, 800, 700, 600, 550, 540, 530, 520, 510, c.lastPlace};
        // Each round may have changed the list, so all ten places are written afresh.
        fillRanking(GameMode::STANDARD, placeScores);
        ASSERT_TRUE(ScoreData::addRankingData(GameMode::STANDARD, game(c.newScore, 99)));
        std::vector<long long> expected(placeScores.begin(), placeScores.end());
        if (c.enters) {
            expected.back() = c.newScore;
            // Sorting through reverse iterators puts the highest score first. The loser was
            // overwritten just before, so the list keeps ten entries.
            std::sort(expected.rbegin(), expected.rend());
        }
        EXPECT_EQ(scores(GameMode::STANDARD, ScoreData::RANKING), expected) << c.lastPlace << " vs " << c.newScore;
    }
}

TEST_F(ScoreDataTest, EqualScoresKeepTheirOrder)
{
    // Lines tell the records apart: the one already placed, then the new ones in order.
    fillRanking(GameMode::ENDLESS, {300, 200, 200, 100});
    ASSERT_TRUE(ScoreData::addRankingData(GameMode::ENDLESS, game(200, 50)));
    ASSERT_TRUE(ScoreData::addRankingData(GameMode::ENDLESS, game(200, 60)));
    const std::uint32_t expectedLines[] = {0, 1, 2, 50, 60, 3};
    for (std::uint32_t place = 0; place < 6; ++place) {
        PlayData record;
        ASSERT_TRUE(ScoreData::getRankingData(GameMode::ENDLESS, place, record));
        EXPECT_EQ(record.totalLine, expectedLines[place]) << place;
    }
}

TEST_F(ScoreDataTest, HistoryRotatesAndTheOldestFallsOff)
{
    for (std::uint32_t n = 1; n <= 10; ++n) {
        ASSERT_TRUE(ScoreData::addHistoryData(GameMode::STANDARD, game(n)));
    }
    // Ten games fill the slots exactly, so the first one is still there in slot 9 until the
    // eleventh pushes it out.
    EXPECT_EQ(scores(GameMode::STANDARD, ScoreData::HISTORY), (std::vector<long long>{10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
    ASSERT_TRUE(ScoreData::addHistoryData(GameMode::STANDARD, game(11)));
    EXPECT_EQ(scores(GameMode::STANDARD, ScoreData::HISTORY), (std::vector<long long>{11, 10, 9, 8, 7, 6, 5, 4, 3, 2}));
}

TEST_F(ScoreDataTest, ADamagedPlaceIsReplacedOnTheNextGame)
{
    fillRanking(GameMode::STANDARD, {900, 800, 700, 600, 500});
    Bytes stored;
    ASSERT_TRUE(store().getBytes("STANDARD_RANKING_3", stored));
    // One flipped bit is enough for the checksum to stop matching, so place 3 fails to load while
    // its neighbours are unaffected.
    stored[10] ^= 0x40;
    ASSERT_TRUE(store().setBytes("STANDARD_RANKING_3", stored));
    EXPECT_EQ(scores(GameMode::STANDARD, ScoreData::RANKING),
              (std::vector<long long>{900, 800, 700, -1, 500, -1, -1, -1, -1, -1}));

    // The unreadable place counts as an empty record. Putting 650 in front of the first lower
    // score would leave that zero between 650 and 500, so the list has to come out ordered as a
    // whole.
    ASSERT_TRUE(ScoreData::addRankingData(GameMode::STANDARD, game(650)));
    EXPECT_EQ(scores(GameMode::STANDARD, ScoreData::RANKING),
              (std::vector<long long>{900, 800, 700, 650, 500, 0, 0, 0, 0, 0}));
}

TEST_F(ScoreDataTest, LoadReadsTheBodyOfTheStore)
{
    PlayData payloadSource = game(4321, 5);
    struct Case {
        const char* name;
        Bytes body;
        bool loads;
    };
    Bytes withUnknownTag = {0xF0, 0x01, 0x33, 0xB0};
    // The payload is appended behind the bytes already in the vector, so header, unknown tag and
    // section tag have to be in place first.
    payloadSource.SaveToMemory(withUnknownTag);
    withUnknownTag.push_back(0xFF);
    // 100 bytes are the 4 leading ones plus 96 of the 264 in the payload, so the section breaks
    // off inside its record.
    Bytes cut(withUnknownTag.begin(), withUnknownTag.begin() + 100);
    const Case cases[] = {
        {"unknown tag before the payload", withUnknownTag, true},
        {"no payload at all", {0xF0, 0x01, 0xFF}, true},
        {"payload cut short", cut, false},
        {"other version", {0xF0, 0x07, 0xFF}, false},
    };
    for (const Case& c : cases) {
        // Save adds a matching checksum to each body, which leaves the decision to the parser.
        ASSERT_TRUE(SaveData::Save("STANDARD_HISTORY_2", c.body));
        PlayData record;
        EXPECT_EQ(ScoreData::getHistoryData(GameMode::STANDARD, 2, record), c.loads) << c.name;
    }
    PlayData untouched = game(77);
    EXPECT_FALSE(ScoreData::getHistoryData(GameMode::STANDARD, 3, untouched));
    // A slot without a key must leave the caller's record as it was, not reset it.
    EXPECT_EQ(untouched.totalScore, 77u);
}

TEST_F(ScoreDataTest, InitErasesEveryPlaceAndSlotOfBothModes)
{
    for (const GameMode mode : {GameMode::STANDARD, GameMode::ENDLESS}) {
        ASSERT_TRUE(ScoreData::addHistoryData(mode, game(5)));
        ASSERT_TRUE(ScoreData::addRankingData(mode, game(5)));
    }
    ASSERT_TRUE(SaveData::Save("CUMULATIVE", {0xF0, 0x01, 0xFF}));
    EXPECT_TRUE(ScoreData::Init());
    for (const GameMode mode : {GameMode::STANDARD, GameMode::ENDLESS}) {
        EXPECT_EQ(scores(mode, ScoreData::RANKING), std::vector<long long>(10, -1));
        EXPECT_EQ(scores(mode, ScoreData::HISTORY), std::vector<long long>(10, -1));
    }
    // The totals live under a key of their own and have to survive the clearing of the lists.
    EXPECT_TRUE(SaveData::Exists("CUMULATIVE"));
}

TEST_F(ScoreDataTest, AnUpdateThatCannotFinishLeavesTheListAsItWas)
{
    for (std::uint32_t n = 1; n <= 6; ++n) {
        ASSERT_TRUE(ScoreData::addHistoryData(GameMode::STANDARD, game(n * 100)));
        ASSERT_TRUE(ScoreData::addRankingData(GameMode::STANDARD, game(n * 100)));
    }
    // The scores were added in rising order, so best first and newest first give the same sequence
    // and one expectation serves both lists.
    const std::vector<long long> before = {600, 500, 400, 300, 200, 100, 0, 0, 0, 0};
    // The middle key fails after the keys written before it have moved.
    StoreFile file(store().getFilePath());
    ASSERT_TRUE(file.refuse("STANDARD_RANKING_5"));
    ASSERT_TRUE(file.refuse("STANDARD_HISTORY_5"));

    // 1000 belongs at the front of both lists, so every later entry has to move and the refused
    // key 5 cannot be avoided. The keys already written must go back to their old records.
    EXPECT_FALSE(ScoreData::addRankingData(GameMode::STANDARD, game(1000)));
    EXPECT_FALSE(ScoreData::addHistoryData(GameMode::STANDARD, game(1000)));
    EXPECT_EQ(scores(GameMode::STANDARD, ScoreData::RANKING), before);
    EXPECT_EQ(scores(GameMode::STANDARD, ScoreData::HISTORY), before);
}

TEST_F(ScoreDataTest, UpdatesReportAStoreThatCannotWrite)
{
    // With nothing written at all, the failure has to reach the caller through the return value of
    // each function.
    makeStoreUnwritable();
    EXPECT_FALSE(ScoreData::addRankingData(GameMode::STANDARD, game(10)));
    EXPECT_FALSE(ScoreData::addHistoryData(GameMode::STANDARD, game(10)));
    EXPECT_FALSE(ScoreData::setRankingData(GameMode::STANDARD, 0, game(10)));
}

} // namespace
