// The replay file's bytes: what is written reads back the same, and whatever was
// changed or cut is refused without touching the replay read into.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "records/Crc32.h"
#include "records/ReplayData.h"
#include "records/ReplayFile.h"
#include "records/SuspendData.h"

namespace {

// Builds the game that all tests here share: two segments, the second resumed from a suspended
// state, and a finished result. The tests rely on its exact shape, from the frame and run counts
// to the length of its version text.
ReplayData twoPartGame()
{
    ReplayData replay;
    replay.programVersion = "1.0.0";
    replay.condition = GameCondition{GameMode::ENDLESS, GameDifficulty::HARD, ConditionType::NONE, 0,
                                     ConditionType::NONE, 0};
    replay.player = 1;
    ReplayData::Segment first;
    first.seed = 11;
    // Seven frames make five runs: three zeros together, then 1, 17, 1 and 3 on their own. The two
    // 1s do not join because 17, which is 1 | (4 << 2), lies between them.
    for (const std::uint64_t command : {0ull, 0ull, 0ull, 1ull, 1ull | (4ull << 2), 1ull, 3ull}) {
        first.add(command);
    }
    SuspendData::State resumedFrom;
    resumedFrom.setCell(3, 10, 7);
    resumedFrom.points = 1200;
    // The seed has all 32 bits set, so a reader that narrowed it or lost its sign would not give
    // it back. The segment also carries its starting state in sealed form, and its runs are added
    // below.
    ReplayData::Segment second{0xFFFFFFFFu, SuspendData::sealed(resumedFrom), {}};
    // 300 equal frames are one run whose length does not fit into a single byte.
    for (int frame = 0; frame < 300; ++frame) {
        second.add(1);
    }
    replay.segments = {first, second};
    PlayData record;
    record.totalScore = 1200;
    record.totalLine = 9;
    record.AddChainTop(4);
    replay.finished = true;
    replay.result = ReplayData::Result::of(record);
    return replay;
}

// The bytes with their checksum made to match again, as a careful forger would.
Bytes resealed(Bytes bytes)
{
    // The checksum covers everything except the last four bytes, which hold it lowest byte first,
    // unlike the records checked by compare_crc32. The input must have at least four bytes, or the
    // subtraction wraps round.
    const std::uint32_t crc = Crc32::calc_crc32(bytes.data(), static_cast<std::uint32_t>(bytes.size() - 4));
    for (int i = 0; i < 4; ++i) {
        bytes[bytes.size() - 4 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(crc >> (8 * i));
    }
    return bytes;
}

void expectRefused(const Bytes& bytes, const std::string& what)
{
    ReplayData out;
    // The marker would be lost if the reader filled the caller's replay before it had accepted the
    // whole file. A refusal must also give a reason.
    out.programVersion = "untouched";
    std::string why;
    EXPECT_FALSE(ReplayData::read(bytes, out, why)) << what;
    EXPECT_EQ(out.programVersion, "untouched") << what;
    EXPECT_FALSE(why.empty()) << what;
}

TEST(ReplayData, WritesAndReadsBackTheSame)
{
    const ReplayData replay = twoPartGame();
    ReplayData again;
    std::string why;
    ASSERT_TRUE(ReplayData::read(replay.write(), again, why)) << why;
    EXPECT_EQ(again, replay);
    EXPECT_EQ(again.frames(), 7 + 300);
    // Unchanged frames are one run: 3 idle, 2 alike, then one each, then 300.
    EXPECT_EQ(again.segments[0].runs.size(), 5u);
    EXPECT_EQ(again.segments[1].runs, (std::vector<ReplayData::Run>{{300, 1}}));
}

TEST(ReplayData, ItsBytesAreLittleEndianAfterTheMark)
{
    const Bytes bytes = twoPartGame().write();
    // The two version bytes at 4 and 5 are read below, so a shorter result has to stop the test
    // here.
    ASSERT_GE(bytes.size(), 6u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "QRPL");
    EXPECT_EQ(bytes[4], ReplayData::FormatVersion & 0xFF);
    EXPECT_EQ(bytes[5], ReplayData::FormatVersion >> 8);
}

TEST(ReplayData, EveryCutAndEveryFlippedByteIsRefused)
{
    const Bytes bytes = twoPartGame().write();
    // The whole file is excluded from the cuts; every shorter length, including an empty file, has
    // to be refused.
    for (std::size_t size = 0; size < bytes.size(); ++size) {
        expectRefused(Bytes(bytes.begin(), bytes.begin() + static_cast<std::ptrdiff_t>(size)),
                      "cut at " + std::to_string(size));
    }
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        Bytes flipped = bytes;
        // One bit is changed in each byte in turn, in the mark, the content and the checksum
        // alike.
        flipped[at] ^= 0x10;
        expectRefused(flipped, "flipped at " + std::to_string(at));
    }
}

// Resealed, a change reaches the reader's own checks.
TEST(ReplayData, ValuesNoGameWritesAreRefusedEvenWithAMatchingChecksum)
{
    const Bytes good = twoPartGame().write();
    // Changes one byte of a fresh copy and seals it again. The checksum then fits, so a refusal
    // can come only from the check on that value.
    const auto changed = [&good](std::size_t at, std::uint8_t value) {
        Bytes bytes = good;
        bytes[at] = value;
        return resealed(bytes);
    };
    // Offsets: 4 version, 6 version text length, 12 mode, 13 difficulty, 24 player, 25 segments.
    const struct {
        // The offsets hold only for this game's version text. Its length stands at 6 and the five
        // characters of 1.0.0 fill 7 to 11, which puts the mode at 12; a longer text would move
        // everything after it.
        std::size_t at;
        std::uint8_t value;
        const char* what;
    } cases[] = {
        {4, 2, "a later format"},   {6, 200, "a version longer than the file"}, {12, 9, "an unknown mode"},
        {13, 7, "an unknown difficulty"}, {24, 9, "an unknown player"},         {25, 0, "no segment"},
        {25, 200, "more segments than written"},
    };
    for (const auto& c : cases) {
        expectRefused(changed(c.at, c.value), c.what);
    }
    Bytes longer = good;
    // The zero goes in ahead of the old checksum, and resealing then writes the new one over the
    // last four bytes. What remains is a sound replay with one byte too many, which the reader
    // must notice by itself.
    longer.insert(longer.end() - 4, 0);
    expectRefused(resealed(longer), "a byte after the end");
}

TEST(ReplayData, AFileIsSavedWholeAndLoadedBack)
{
    // These tests have no fixture with a directory of its own, so this one makes and removes one.
    // A directory left from an earlier run does no harm, because create_directories accepts it.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "quillamo-replay-file-test";
    std::filesystem::create_directories(dir);
    const std::string path = (dir / "game.qrp").string();
    const ReplayData replay = twoPartGame();
    ASSERT_TRUE(ReplayFile::Save(path, replay));
    // After a successful save, no file with the temporary name may be left beside the replay.
    EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
    ReplayData loaded;
    std::string why;
    ASSERT_TRUE(ReplayFile::Load(path, loaded, why)) << why;
    EXPECT_EQ(loaded, replay);
    EXPECT_FALSE(ReplayFile::Load((dir / "missing.qrp").string(), loaded, why));
    // A directory can exist and still not be a replay, so it has to be refused like a missing
    // file.
    EXPECT_FALSE(ReplayFile::Load(dir.string(), loaded, why));
    std::filesystem::remove_all(dir);
}

} // namespace
