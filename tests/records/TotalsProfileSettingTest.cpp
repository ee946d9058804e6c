/*
 * Checks three kinds of stored data: the totals over all games, the player's profile and the
 * control setting. CumulativeData::Add merges a finished game into the stored totals and writes
 * them back, starting from nothing if they are missing or damaged. The profile keeps the level and
 * experience in a small tagged body. Both go through SaveData and its checksum, so these tests can
 * store a broken body that still passes it. The setting is a plain integer in the store without
 * that protection, and its tests write the number directly.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <utility>

#include "platform/store/KeyValueStore.h"
#include "records/CumulativeData.h"
#include "records/GameSetting.h"
#include "records/PlayData.h"
#include "records/SaveData.h"
#include "records/UserData.h"
#include "support/StoreFile.h"
#include "support/TempDataDir.h"

namespace {

// Turns a record into its stored form. Two records are compared this way when the payload keeps
// less than the record in memory does.
Bytes payloadOf(const PlayData& record)
{
    Bytes out;
    record.SaveToMemory(out);
    return out;
}

// A finished game with erase steps of 1, 2, 4, 12 and drop steps of 1, 3, 9, 10.
PlayData finishedGame()
{
    PlayData game;
    // The sizes are picked to fall on both sides of what the payload keeps: the erase steps of 1
    // and 2 are lost on saving, 4 has its own count, and 12 goes into the count for 10 and more.
    for (const std::uint32_t size : {1u, 2u, 4u, 12u}) {
        game.AddMultiShave(size, 1);
        game.AddMultiShaveTop(size);
    }
    // For drops, the step of 1 is lost and the open-ended count starts at 9, so 9 and 10 end up
    // together.
    for (const std::uint32_t size : {1u, 3u, 9u, 10u}) {
        game.AddMultiFall(size, 1);
        game.AddMultiFallTop(size);
    }
    game.AddShaveBlock(4, 19);
    game.AddFallBlock(7, 13);
    game.totalScore = 5400;
    game.totalLine = 31;
    game.playCount = 1;
    game.playPoint = 54;
    game.AddChainTop(4);
    game.allClear = 1;
    game.exp = 820;
    return game;
}

class TotalsTest : public TempDataDir {};

TEST_F(TotalsTest, TheFirstGameBecomesTheTotalsAsItsPayloadKeepsIt)
{
    const PlayData game = finishedGame();
    ASSERT_TRUE(CumulativeData::Add(game));
    EXPECT_TRUE(CumulativeData::Exists());
    PlayData totals;
    ASSERT_TRUE(CumulativeData::Load(totals));
    // The payloads match although the records do not: game still has its steps of 1 and 2, while
    // the loaded totals read 0 for them.
    EXPECT_EQ(payloadOf(totals), payloadOf(game));
    EXPECT_EQ(totals.GetMultiShave(1, false), 0u);
    EXPECT_EQ(totals.GetMultiShave(2, false), 0u);
    EXPECT_EQ(totals.GetMultiShave(4, false), 1u);
    EXPECT_EQ(totals.GetMultiShave(10, false), 1u);
    EXPECT_EQ(totals.GetMultiFall(1, false), 0u);
    EXPECT_EQ(totals.GetMultiFall(9, false), 2u);
    EXPECT_EQ(totals.exp, 820u);
}

TEST_F(TotalsTest, TwoGamesAddUpAndMergeTheirTopLists)
{
    PlayData first = finishedGame();
    PlayData second;
    // 15 joins the 12 of the first game in the count for 10 and more, which makes 2, and takes
    // first place in the top list ahead of it.
    second.AddMultiShave(15, 1);
    second.AddMultiShaveTop(15);
    second.AddChainTop(4);
    second.playCount = 1;
    second.totalScore = 600;
    second.exp = 80;
    ASSERT_TRUE(CumulativeData::Add(first));
    ASSERT_TRUE(CumulativeData::Add(second));
    PlayData totals;
    ASSERT_TRUE(CumulativeData::Load(totals));
    EXPECT_EQ(totals.playCount, 2u);
    EXPECT_EQ(totals.totalScore, 6000u);
    EXPECT_EQ(totals.exp, 900u);
    EXPECT_EQ(totals.GetMultiShave(10, true), 2u);
    EXPECT_EQ(totals.GetMultiShaveTop(1), 15u);
    EXPECT_EQ(totals.GetMultiShaveTop(2), 12u);
    EXPECT_EQ(totals.GetChainTop(1), 4u);
    // Both games had a best chain of 4. Merging keeps an equal value once, so second place stays
    // empty.
    EXPECT_EQ(totals.GetChainTop(2), 0u);
}

// Totals crafted at the largest stored value, then two more games: every sum stays
// at the maximum instead of wrapping round to the last few games.
TEST_F(TotalsTest, SumsStopAtTheirLargestValue)
{
    constexpr std::uint32_t max = 0xFFFFFFFFu;
    PlayData full;
    full.totalScore = max;
    full.totalLine = max;
    full.playCount = max;
    // Starting just below the maximum shows real wrapping: adding 54 here would otherwise give 52,
    // and the 820 added to max - 5 below would give 814.
    full.playPoint = max - 1;
    full.allClear = max;
    full.exp = max - 5;
    full.AddShaveBlock(4, max);
    full.AddFallBlock(7, max);
    full.AddMultiShave(4, max);
    full.AddMultiShave(12, max);
    full.AddMultiFall(3, max);
    full.AddMultiFall(10, max);
    // Save replaces the totals outright, which allows values that no series of added games would
    // reach in a test.
    ASSERT_TRUE(CumulativeData::Save(full));
    ASSERT_TRUE(CumulativeData::Add(finishedGame()));
    // The second game shows that a sum already at the maximum stays there.
    ASSERT_TRUE(CumulativeData::Add(finishedGame()));
    PlayData totals;
    ASSERT_TRUE(CumulativeData::Load(totals));
    const std::pair<const char*, std::uint32_t> sums[] = {
        {"totalScore", totals.totalScore},
        {"totalLine", totals.totalLine},
        {"playCount", totals.playCount},
        {"playPoint", totals.playPoint},
        {"allClear", totals.allClear},
        {"exp", totals.exp},
        {"shaveBlock 4", totals.GetShaveBlock(4)},
        {"fallBlock 7", totals.GetFallBlock(7)},
        {"multiShave 4", totals.GetMultiShave(4, false)},
        {"multiShave 10+", totals.GetMultiShave(10, true)},
        {"multiFall 3", totals.GetMultiFall(3, false)},
        {"multiFall 9+", totals.GetMultiFall(9, true)},
    };
    for (const auto& [name, value] : sums) {
        EXPECT_EQ(value, max) << name;
    }
    // Sums over several counts stop at the maximum too.
    totals.AddShaveBlock(5, 10);
    EXPECT_EQ(totals.GetShaveBlockAll(), max);
    // A count below the maximum still adds exactly.
    PlayData small;
    small.AddShaveBlock(1, max - 3);
    small.AddShaveBlock(1, 2);
    // max - 3 plus 2 is max - 1, so the limit must not take effect before it is reached.
    EXPECT_EQ(small.GetShaveBlock(1), max - 1);
}

TEST_F(TotalsTest, DamagedTotalsReadAsNothingAndRestartFromTheNextGame)
{
    ASSERT_TRUE(CumulativeData::Add(finishedGame()));
    ASSERT_TRUE(CumulativeData::Add(finishedGame()));
    Bytes stored;
    ASSERT_TRUE(store().getBytes("CUMULATIVE", stored));
    // The flipped bit breaks the checksum of the stored value, not the form of the body inside it.
    stored[100] ^= 1;
    ASSERT_TRUE(store().setBytes("CUMULATIVE", stored));

    PlayData untouched;
    untouched.exp = 5;
    EXPECT_FALSE(CumulativeData::Load(untouched));
    EXPECT_EQ(untouched.exp, 5u);

    ASSERT_TRUE(CumulativeData::Add(finishedGame()));
    PlayData totals;
    ASSERT_TRUE(CumulativeData::Load(totals));
    // Two games were counted before the damage. The count of 1 shows that Add did not fail on the
    // unreadable totals but began again with this game alone.
    EXPECT_EQ(totals.playCount, 1u);
}

TEST_F(TotalsTest, ABodyBrokenInsideThePayloadLeavesTheRecordUntouched)
{
    Bytes body = {0xF0, 0x01, 0xB0};
    // SaveToMemory appends to what is already in the buffer, so the header and the section tag
    // must be there first.
    finishedGame().SaveToMemory(body);
    // The cut falls inside the payload, and saving afterwards gives the short body a fitting
    // checksum. Only the payload reader can find this damage, and it must not hand over the part
    // it has already read.
    body.resize(200);
    ASSERT_TRUE(SaveData::Save("CUMULATIVE", body));
    PlayData untouched;
    untouched.playCount = 9;
    EXPECT_FALSE(CumulativeData::Load(untouched));
    EXPECT_EQ(untouched.playCount, 9u);
    EXPECT_TRUE(CumulativeData::Init());
    EXPECT_FALSE(CumulativeData::Exists());
}

TEST_F(TotalsTest, AddReportsAStoreThatCannotWrite)
{
    // A game that could not be added has to be reported, since its experience would be missing
    // from the totals.
    makeStoreUnwritable();
    EXPECT_FALSE(CumulativeData::Add(finishedGame()));
}

class ProfileTest : public TempDataDir {};

TEST_F(ProfileTest, Bodies)
{
    struct Case {
        const char* name;
        Bytes body;
        bool loads;
        std::uint32_t level;
        std::uint32_t experience;
    };
    // Both numbers are stored highest byte first, so 0x0C 0x1C is 12 * 256 + 28 = 3100. A body
    // without a level section still loads and sets both values to 0, while a refused body leaves
    // the 77s alone. When the section appears twice, the later one counts.
    const Case cases[] = {
        {"as saved", {0xF0, 0x01, 0xC0, 0, 0, 0, 3, 0, 0, 0x0C, 0x1C, 0xFF}, true, 3, 3100},
        {"no level section", {0xF0, 0x01, 0xFF}, true, 0, 0},
        {"a later section wins", {0xF0, 0x01, 0xC0, 0, 0, 0, 1, 0, 0, 0, 9, 0xC0, 0, 0, 0, 2, 0, 0, 0, 8, 0xFF}, true, 2, 8},
        {"section cut", {0xF0, 0x01, 0xC0, 0, 0, 0, 3, 0, 0}, false, 77, 77},
        {"no header", {0xC0, 0, 0, 0, 3, 0, 0, 0x0C, 0x1C, 0xFF}, false, 77, 77},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(SaveData::Save("USERDATA", c.body));
        std::uint32_t level = 77;
        std::uint32_t experience = 77;
        EXPECT_EQ(UserData::Load(level, experience), c.loads) << c.name;
        EXPECT_EQ(level, c.level) << c.name;
        EXPECT_EQ(experience, c.experience) << c.name;
    }
}

TEST_F(ProfileTest, SaveLoadExistsInit)
{
    std::uint32_t level = 1;
    std::uint32_t experience = 0;
    EXPECT_FALSE(UserData::Exists());
    EXPECT_FALSE(UserData::Load(level, experience));
    ASSERT_TRUE(UserData::Save(3, 3100));
    Bytes body;
    ASSERT_TRUE(SaveData::Load("USERDATA", body));
    // The four checksum bytes at the end are cut off before comparing, because SaveData::Load
    // returns them with the body.
    EXPECT_EQ(Bytes(body.begin(), body.end() - 4), (Bytes{0xF0, 0x01, 0xC0, 0, 0, 0, 3, 0, 0, 0x0C, 0x1C, 0xFF}));
    ASSERT_TRUE(UserData::Load(level, experience));
    EXPECT_EQ(level, 3u);
    EXPECT_EQ(experience, 3100u);
    EXPECT_TRUE(UserData::Init());
    EXPECT_FALSE(UserData::Exists());
}

class SettingTest : public TempDataDir {};

TEST_F(SettingTest, StoredIntegersReadAsSwipeOrTouch)
{
    struct Case {
        bool stored;
        int value;
        int mode;
    };
    // Only 0 or a missing entry means swipe. Any other number is touch, even 1 and -7, although
    // Save itself writes 2 for touch.
    const Case cases[] = {{false, 0, GameSetting::SWIPE}, {true, 0, GameSetting::SWIPE}, {true, 1, GameSetting::TOUCH},
                          {true, 2, GameSetting::TOUCH},  {true, -7, GameSetting::TOUCH}};
    for (const Case& c : cases) {
        // Clears what the previous case stored. In the first case there is nothing to delete, and
        // that counts as success too.
        ASSERT_TRUE(store().deleteKey("OperationMode"));
        if (c.stored) {
            ASSERT_TRUE(store().setInteger("OperationMode", c.value));
        }
        // The mode is a static value that outlives each test. 99 is neither mode, so the check
        // passes only if Load really sets it.
        GameSetting::operationMode = 99;
        EXPECT_TRUE(GameSetting::Load());
        EXPECT_EQ(GameSetting::operationMode, c.mode) << c.value;
    }
}

// Another version (or a hand) may store any 64-bit integer; non-zero is touch, also
// when its low 32 bits are all zero.
TEST_F(SettingTest, WideIntegersReadAsAWhole)
{
    const struct {
        const char* value;
        int mode;
    } cases[] = {{"4294967296", GameSetting::TOUCH}, {"-4294967296", GameSetting::TOUCH},
                 {"9223372036854775807", GameSetting::TOUCH}, {"0", GameSetting::SWIPE}};
    // The UPDATE below changes only an existing row, so the key has to be created first.
    ASSERT_TRUE(store().setInteger("OperationMode", 0));
    StoreFile file(store().getFilePath());
    for (const auto& c : cases) {
        // Written with SQL to put the full 64-bit number into the store. 4294967296 is 2 to the
        // power of 32: cut down to 32 bits it would be 0 and turn touch into swipe.
        ASSERT_TRUE(file.execute(std::string("UPDATE kv SET value = ") + c.value + " WHERE key = 'OperationMode'"));
        GameSetting::operationMode = 99;
        EXPECT_TRUE(GameSetting::Load());
        EXPECT_EQ(GameSetting::operationMode, c.mode) << c.value;
    }
}

TEST_F(SettingTest, SaveStoresTheModeAsAPlainInteger)
{
    GameSetting::operationMode = GameSetting::TOUCH;
    ASSERT_TRUE(GameSetting::Save());
    // The fallback -1 is neither mode's number, so a key that was never written cannot pass for a
    // stored value, least of all for the 0 of swipe.
    EXPECT_EQ(store().getInteger("OperationMode", -1), 2);
    GameSetting::operationMode = GameSetting::SWIPE;
    ASSERT_TRUE(GameSetting::Save());
    EXPECT_EQ(store().getInteger("OperationMode", -1), 0);

    makeStoreUnwritable();
    EXPECT_FALSE(GameSetting::Save());
}

} // namespace
