#include <gtest/gtest.h>

#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/store/KeyValueStore.h"
#include "records/CumulativeData.h"
#include "records/SaveData.h"
#include "records/ScoreData.h"
#include "support/TempDataDir.h"

namespace {

const std::uint64_t keyCount = 8;
const int kills = 40;
// A child that was never killed stops by itself after this many saves.
const std::uint64_t saveLimit = 1000000;

std::string keyOf(std::uint64_t n)
{
    return "KEY_" + std::to_string(n % keyCount);
}

// Save number n: its own size (up to several pages of the store) and its own bytes,
// so that a torn or mixed value cannot pass for a whole one.
Bytes bodyOf(std::uint64_t n)
{
    std::mt19937 bytes(static_cast<std::uint32_t>(n));
    Bytes body(100 + (n * 7919) % 20000);
    for (std::uint8_t& byte : body) {
        byte = static_cast<std::uint8_t>(bytes());
    }
    return body;
}

// The count of saves that returned, shared with the child that makes them.
struct SharedCounter {
    std::atomic<std::uint64_t> committed{0};
};

// Game n of the end-of-game runs: its lines tell it apart (0 is an empty record),
// its points jump about and repeat, so places move and ties meet.
PlayData gameOf(std::uint64_t n)
{
    PlayData game;
    game.totalScore = static_cast<std::uint32_t>((n * 7919) % 3000);
    game.totalLine = static_cast<std::uint32_t>(n + 1);
    game.playCount = 1;
    return game;
}

// What the store holds of the end-of-game runs: the lines of each ranking place and
// history slot (-1 where a key does not load) and the games in the totals (-1 when
// there are none).
struct EndOfGameRecords {
    std::vector<long long> ranking;
    std::vector<long long> history;
    long long games = -1;

    bool operator==(const EndOfGameRecords&) const = default;
};

std::ostream& operator<<(std::ostream& out, const EndOfGameRecords& records)
{
    out << "ranking";
    for (const long long line : records.ranking) {
        out << ' ' << line;
    }
    out << ", history";
    for (const long long line : records.history) {
        out << ' ' << line;
    }
    return out << ", " << records.games << " games";
}

EndOfGameRecords readEndOfGameRecords()
{
    EndOfGameRecords seen;
    for (std::uint32_t i = 0; i < ScoreData::Entries; ++i) {
        PlayData place;
        PlayData slot;
        seen.ranking.push_back(ScoreData::getRankingData(GameMode::STANDARD, i, place) ? place.totalLine : -1LL);
        seen.history.push_back(ScoreData::getHistoryData(GameMode::STANDARD, i, slot) ? slot.totalLine : -1LL);
    }
    PlayData totals;
    if (CumulativeData::Load(totals)) {
        seen.games = totals.playCount;
    }
    return seen;
}

// The records after the first `count` games, worked out from the rules alone: the
// history is the latest ten, the ranking the best ten by points with the earlier of
// equal scores ahead, the ten empty places of the start counting as scores of 0.
EndOfGameRecords expectedAfter(std::uint64_t count)
{
    EndOfGameRecords expected{std::vector<long long>(ScoreData::Entries, -1),
                              std::vector<long long>(ScoreData::Entries, -1), -1};
    if (count == 0) {
        return expected;
    }
    std::vector<PlayData> ranked(ScoreData::Entries);
    for (std::uint64_t n = 0; n < count; ++n) {
        ranked.push_back(gameOf(n));
    }
    std::stable_sort(ranked.begin(), ranked.end(),
                     [](const PlayData& a, const PlayData& b) { return a.totalScore > b.totalScore; });
    for (std::uint32_t i = 0; i < ScoreData::Entries; ++i) {
        expected.ranking[i] = ranked[i].totalLine;
        expected.history[i] = i < count ? static_cast<long long>(count - i) : 0;
    }
    expected.games = static_cast<long long>(count);
    return expected;
}

[[noreturn]] void saveForever(SharedCounter& counter)
{
    for (std::uint64_t n = counter.committed.load(); n < saveLimit; ++n) {
        if (!SaveData::Save(keyOf(n), bodyOf(n))) {
            _exit(2);
        }
        counter.committed.store(n + 1);
    }
    _exit(0);
}

// The bookkeeping of a finished game, as the play scene does it: the totals, the
// history and the ranking in one batch, the two lists each a batch of their own.
[[noreturn]] void endGamesForever(SharedCounter& counter)
{
    for (std::uint64_t n = counter.committed.load(); n < saveLimit; ++n) {
        engine::KeyValueStore::Batch batch;
        const PlayData game = gameOf(n);
        const bool saved = CumulativeData::Add(game) && ScoreData::addHistoryData(GameMode::STANDARD, game)
            && ScoreData::addRankingData(GameMode::STANDARD, game);
        if (!batch.end(saved)) {
            _exit(2);
        }
        counter.committed.store(n + 1);
    }
    _exit(0);
}

class CrashSafetyTest : public TempDataDir {
protected:
    void SetUp() override
    {
        TempDataDir::SetUp();
        void* shared = mmap(nullptr, sizeof(SharedCounter), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
        ASSERT_NE(shared, MAP_FAILED);
        counter = new (shared) SharedCounter();
    }

    void TearDown() override
    {
        munmap(counter, sizeof(SharedCounter));
        TempDataDir::TearDown();
    }

    // Every key holds the last save to it that returned, or the one in flight when
    // the child died; a key never saved to holds nothing, or the one in flight.
    void expectEveryKeyWhole(std::uint64_t committed)
    {
        for (std::uint64_t k = 0; k < keyCount; ++k) {
            std::optional<std::uint64_t> last;
            if (committed > k) {
                last = committed - 1 - (committed - 1 - k) % keyCount;
            }
            const bool inFlight = committed % keyCount == k;
            Bytes loaded;
            const bool present = SaveData::Load(keyOf(k), loaded);
            if (!present) {
                EXPECT_FALSE(SaveData::Exists(keyOf(k))) << "damaged key " << k << " after " << committed;
                EXPECT_FALSE(last.has_value()) << "lost key " << k << " after " << committed;
                continue;
            }
            loaded.resize(loaded.size() - 4);
            const bool isLast = last.has_value() && loaded == bodyOf(*last);
            const bool isNew = inFlight && loaded == bodyOf(committed);
            EXPECT_TRUE(isLast || isNew) << "key " << k << " after " << committed;
        }
    }

    // Starts a child doing `work` over and over, kills it at a random moment, and
    // checks the store with the count of work that had returned; so many times.
    void killAtRandomMoments(void (*work)(SharedCounter&), const std::function<void(std::uint64_t)>& check)
    {
        std::mt19937 moments(20261223);
        std::uniform_int_distribution<int> delayMs(1, 60);
        for (int round = 0; round < kills; ++round) {
            store().close();  // no connection may cross the fork
            const pid_t child = fork();
            ASSERT_NE(child, -1);
            if (child == 0) {
                work(*counter);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(moments)));
            ASSERT_EQ(kill(child, SIGKILL), 0);
            int status = 0;
            ASSERT_EQ(waitpid(child, &status, 0), child);
            ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself, status " << status;
            check(counter->committed.load());
        }
    }

    SharedCounter* counter = nullptr;
};

TEST_F(CrashSafetyTest, AKilledSaveLeavesTheOldValueOrTheNew)
{
    killAtRandomMoments(saveForever, [this](std::uint64_t committed) { expectEveryKeyWhole(committed); });
    EXPECT_GT(counter->committed.load(), keyCount) << "too few saves to say anything";

    // The store is still a working store.
    ASSERT_TRUE(SaveData::Save("after", {0xF0, 0x01, 0xFF}));
    Bytes loaded;
    EXPECT_TRUE(SaveData::Load("after", loaded));
}

TEST_F(CrashSafetyTest, AKilledEndOfGameLeavesTheRecordsWhollyBeforeOrWhollyAfter)
{
    killAtRandomMoments(endGamesForever, [this](std::uint64_t committed) {
        const EndOfGameRecords seen = readEndOfGameRecords();
        const bool before = seen == expectedAfter(committed);
        EXPECT_TRUE(before || seen == expectedAfter(committed + 1))
            << "after " << committed << " games: " << seen << "\nexpected " << expectedAfter(committed)
            << "\n      or " << expectedAfter(committed + 1);
        // A game whose commit landed before the kill is not played again.
        counter->committed.store(before ? committed : committed + 1);
    });
    EXPECT_GT(counter->committed.load(), ScoreData::Entries) << "too few games to say anything";
}

} // namespace
