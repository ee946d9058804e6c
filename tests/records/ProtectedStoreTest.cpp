/*
 * Checks the protection around stored records from the bottom up: the checksum, the scrambling,
 * and then the SaveData calls that keep a body under a key. A saved value is four bytes longer
 * than its body, and a load succeeds only while the checksum fits, whereas Exists asks only for
 * the key. The SaveData tests therefore write damaged or shortened values straight into the store,
 * behind SaveData's back, and expect the load to fail while the record still exists. The last
 * tests cover erasing and a store that refuses to write.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/store/KeyValueStore.h"
#include "records/Crc32.h"
#include "records/Crypt.h"
#include "records/SaveData.h"
#include "support/TempDataDir.h"

namespace {

// The terminating zero is left out, so the checksums below cover the visible characters only.
Bytes bytesOf(const char* text)
{
    return Bytes(text, text + std::strlen(text));
}

TEST(Crc32Test, KnownValues)
{
    struct Case {
        const char* text;
        std::uint32_t crc;
    };
    // These are CRC-32C values: the common check text 123456789 gives E3069283 there, while the
    // CRC-32 used by zlib gives CBF43926. Changing the polynomial would make every stored record
    // fail its check.
    const Case cases[] = {
        {"", 0x00000000u},
        {"a", 0xC1D04330u},
        {"123456789", 0xE3069283u},
        {"The quick brown fox jumps over the lazy dog", 0x22620404u},
    };
    for (const Case& c : cases) {
        const Bytes data = bytesOf(c.text);
        EXPECT_EQ(Crc32::calc_crc32(data.data(), static_cast<std::uint32_t>(data.size())), c.crc) << c.text;
    }
}

TEST(Crc32Test, CompareReadsBigEndian)
{
    // The highest byte is stored first. The second expectation uses the same four bytes in
    // reverse, so a comparison in the machine's own byte order cannot pass.
    const std::uint8_t stored[] = {0xE3, 0x06, 0x92, 0x83};
    EXPECT_TRUE(Crc32::compare_crc32(stored, 0xE3069283u));
    EXPECT_FALSE(Crc32::compare_crc32(stored, 0x839206E3u));
}

TEST(CryptTest, TheSameCallUnscramblesAndEveryCallRestartsTheKeystream)
{
    const Bytes plain = bytesOf("F0 01 B0 and a record");
    Bytes once(plain.size());
    Bytes again(plain.size());
    // Two calls on the same input must agree. If the keystream ran on from one call to the next, a
    // record could be read only in the order in which it was written.
    Crypt::crypt(plain.data(), once.data(), plain.size());
    Crypt::crypt(plain.data(), again.data(), plain.size());
    EXPECT_NE(once, plain);
    EXPECT_EQ(once, again);

    Bytes back(plain.size());
    Crypt::crypt(once.data(), back.data(), once.size());
    EXPECT_EQ(back, plain);

    // Source and target may be the same buffer, so callers need no second copy.
    Bytes inPlace = plain;
    Crypt::crypt(inPlace.data(), inPlace.data(), inPlace.size());
    EXPECT_EQ(inPlace, once);
}

class SaveDataTest : public TempDataDir {
protected:
    // Fetches the value as it lies in the store, without the check that SaveData::Load makes.
    Bytes stored(const std::string& key)
    {
        Bytes value;
        EXPECT_TRUE(store().getBytes(key, value));
        return value;
    }
};

TEST_F(SaveDataTest, LoadGivesBackTheBodyFollowedByItsChecksum)
{
    const Bytes body = {0xF0, 0x01, 0xFF};
    ASSERT_TRUE(SaveData::Save("USERDATA", body));
    EXPECT_TRUE(SaveData::Exists("USERDATA"));
    EXPECT_EQ(stored("USERDATA").size(), body.size() + 4);

    Bytes loaded;
    ASSERT_TRUE(SaveData::Load("USERDATA", loaded));
    // Load leaves the checksum on the end, so a reader of the body has to allow for four extra
    // bytes: 3 bytes saved come back as 7.
    ASSERT_EQ(loaded.size(), body.size() + 4);
    EXPECT_TRUE(std::equal(body.begin(), body.end(), loaded.begin()));
    EXPECT_TRUE(Crc32::compare_crc32(loaded.data() + body.size(), Crc32::calc_crc32(body.data(), 3)));
}

TEST_F(SaveDataTest, AnySingleChangedByteFailsTheLoadButTheRecordStillExists)
{
    const Bytes body = {0xF0, 0x01, 0xC0, 0, 0, 0, 3, 0, 0, 0x0B, 0xB8, 0xFF};
    ASSERT_TRUE(SaveData::Save("USERDATA", body));
    const Bytes good = stored("USERDATA");
    // The loop runs over the whole stored value, 12 bytes of body and 4 of checksum, so damage to
    // the checksum itself is covered too. Each byte has its lowest bit, its highest bit and then
    // all its bits flipped.
    for (std::size_t i = 0; i < good.size(); ++i) {
        for (const std::uint8_t flip : {0x01, 0x80, 0xFF}) {
            Bytes damaged = good;
            damaged[i] ^= flip;
            ASSERT_TRUE(store().setBytes("USERDATA", damaged));
            Bytes loaded;
            EXPECT_FALSE(SaveData::Load("USERDATA", loaded)) << "byte " << i << " ^ " << int(flip);
            EXPECT_TRUE(SaveData::Exists("USERDATA"));
        }
    }
}

TEST_F(SaveDataTest, IdenticalBodiesStoreIdenticalBytes)
{
    const Bytes body = {0xF0, 0x01, 0xB0, 1, 2, 3, 4, 5, 0xFF};
    ASSERT_TRUE(SaveData::Save("STANDARD_RANKING_0", body));
    // The stored bytes depend on the body alone, not on the key or on how often it was saved.
    ASSERT_TRUE(SaveData::Save("ENDLESS_HISTORY_9", body));
    const Bytes first = stored("STANDARD_RANKING_0");
    ASSERT_TRUE(SaveData::Save("STANDARD_RANKING_0", body));
    EXPECT_EQ(stored("STANDARD_RANKING_0"), first);
    EXPECT_EQ(stored("ENDLESS_HISTORY_9"), first);
}

TEST_F(SaveDataTest, MissingShortAndCutValuesFailToLoad)
{
    // The marker 42 shows that a failed load does not clear or fill the caller's buffer.
    Bytes untouched = {42};
    EXPECT_FALSE(SaveData::Load("CUMULATIVE", untouched));
    EXPECT_EQ(untouched, Bytes{42});
    EXPECT_FALSE(SaveData::Exists("CUMULATIVE"));

    ASSERT_TRUE(SaveData::Save("CUMULATIVE", {0xF0, 0x01, 0xFF}));
    const Bytes good = stored("CUMULATIVE");
    // The stored value has 7 bytes. Lengths 0 to 3 cannot even hold a checksum, and 4 to 6 hold
    // one that does not fit. Even an empty value counts as existing.
    for (std::size_t size = 0; size < good.size(); ++size) {
        ASSERT_TRUE(store().setBytes("CUMULATIVE", Bytes(good.begin(), good.begin() + size)));
        Bytes loaded;
        EXPECT_FALSE(SaveData::Load("CUMULATIVE", loaded)) << size;
        EXPECT_TRUE(SaveData::Exists("CUMULATIVE"));
    }
}

TEST_F(SaveDataTest, AnEmptyBodyRoundTrips)
{
    ASSERT_TRUE(SaveData::Save("k", {}));
    Bytes loaded;
    EXPECT_TRUE(SaveData::Load("k", loaded));
    // Only the checksum comes back, so four bytes is the shortest value that loads.
    EXPECT_EQ(loaded.size(), 4u);
}

TEST_F(SaveDataTest, InitWithAKeyErasesOnlyThatKey)
{
    ASSERT_TRUE(SaveData::Save("a", {0xF0, 0x01, 0xFF}));
    ASSERT_TRUE(SaveData::Save("b", {0xF0, 0x01, 0xFF}));
    EXPECT_TRUE(SaveData::Init("a"));
    // Erasing a key that is not there counts as success, so callers need not ask Exists first.
    EXPECT_TRUE(SaveData::Init("never-written"));
    EXPECT_FALSE(SaveData::Exists("a"));
    EXPECT_TRUE(SaveData::Exists("b"));
}

TEST_F(SaveDataTest, InitWithoutAKeyDeletesTheStoreFile)
{
    // Resetting before anything has been saved is a success as well.
    EXPECT_TRUE(SaveData::Init());
    ASSERT_TRUE(SaveData::Save("a", {0xF0, 0x01, 0xFF}));
    ASSERT_TRUE(store().fileExists());
    EXPECT_TRUE(SaveData::Init());
    EXPECT_FALSE(store().fileExists());
    EXPECT_FALSE(SaveData::Exists("a"));
}

TEST_F(SaveDataTest, InitLogsAndFailsWhenTheFileCannotBeRemoved)
{
    // A directory with something in it now stands where the store file belongs, and remove()
    // cannot delete that.
    std::filesystem::create_directories(store().getFilePath() + "/inside");
    testing::internal::CaptureStderr();
    EXPECT_FALSE(SaveData::Init());
    const std::string log = testing::internal::GetCapturedStderr();
    // Searching backwards from position 0 can match only at the start, so this tests the beginning
    // of the message.
    EXPECT_EQ(log.rfind("Error: remove(", 0), 0u) << log;
    EXPECT_NE(log.find(store().getFilePath()), std::string::npos) << log;
}

TEST_F(SaveDataTest, SaveReportsAStoreThatCannotWrite)
{
    ASSERT_TRUE(SaveData::Save("a", {0xF0, 0x01, 0xFF}));
    makeStoreUnwritable();
    EXPECT_FALSE(SaveData::Save("a", {0xF0, 0x01, 0xFF}));
    EXPECT_FALSE(SaveData::Init("a"));

    // Setting the directory again makes the store usable after makeStoreUnwritable. The record
    // from before is still there: neither the failed save nor the failed erase took it away.
    engine::KeyValueStore::setDirectory(dir);
    EXPECT_TRUE(SaveData::Exists("a"));
}

} // namespace
