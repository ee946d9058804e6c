#include <gtest/gtest.h>

#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include "platform/KeyValueStore.h"
#include "records/SaveData.h"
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

    SharedCounter* counter = nullptr;
};

TEST_F(CrashSafetyTest, AKilledSaveLeavesTheOldValueOrTheNew)
{
    std::mt19937 moments(20261223);
    std::uniform_int_distribution<int> delayMs(1, 60);
    for (int round = 0; round < kills; ++round) {
        store().close();  // no connection may cross the fork
        const pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            saveForever(*counter);
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(moments)));
        ASSERT_EQ(kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the child stopped by itself, status " << status;
        expectEveryKeyWhole(counter->committed.load());
    }
    EXPECT_GT(counter->committed.load(), keyCount) << "too few saves to say anything";

    // The store is still a working store.
    ASSERT_TRUE(SaveData::Save("after", {0xF0, 0x01, 0xFF}));
    Bytes loaded;
    EXPECT_TRUE(SaveData::Load("after", loaded));
}

} // namespace
