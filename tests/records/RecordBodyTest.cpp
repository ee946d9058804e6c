/*
 * Exercises the tagged body format shared by the stores: a header with a version, sections found
 * by their tag, and an end marker. Handmade bodies go to RecordBody::parse through ProbeStore,
 * whose callback pulls values from the RecordReader it is handed and answers how the tag fared.
 * The reader and the writer are also tried alone on raw bytes. The last test sends bodies through
 * SaveData, so the parser sees them in the form a load returns.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "records/RecordBody.h"
#include "records/RecordReader.h"
#include "records/RecordWriter.h"
#include "records/SaveData.h"
#include "support/TempDataDir.h"

namespace {

// A store that knows one tag, 0x40, holding one 32-bit value; it records what it read.
struct ProbeStore {
    // Filled in reading order, so a repeated section shows up as a second entry: 1 then 2 gives
    // {1, 2}.
    std::vector<std::uint32_t> values;
    int unknownTags = 0;

    bool parse(const Bytes& bytes)
    {
        // The answer steers the walk: Read continues behind the value just taken, Unknown
        // continues one byte later, and Failed makes the whole parse return false.
        return RecordBody::parse(bytes, [this](std::uint8_t tag, RecordReader& reader) {
            if (tag != 0x40) {
                ++unknownTags;
                return RecordBody::Section::Unknown;
            }
            std::uint32_t value = 0;
            if (!reader.readUint32(value)) {
                return RecordBody::Section::Failed;
            }
            values.push_back(value);
            return RecordBody::Section::Read;
        });
    }
};

struct ParseCase {
    const char* name;
    Bytes body;
    bool parses;
    std::vector<std::uint32_t> values;
};

// Stored bodies are followed by their checksum; the 0x00 after an end marker stands in
// for it, since the end marker itself must have a byte after it too.
const std::vector<ParseCase> parseCases = {
    {"header and end", {0xF0, 0x01, 0xFF, 0x00}, true, {}},
    {"other version", {0xF0, 0x02, 0xFF, 0x00}, false, {}},
    {"no header", {0x40, 0, 0, 0, 1, 0xFF, 0x00}, false, {}},
    {"junk before header", {0x00, 0xF0, 0x01, 0xFF, 0x00}, false, {}},
    {"one section", {0xF0, 0x01, 0x40, 0, 0, 1, 2, 0xFF, 0x00}, true, {258}},
    {"unknown tags skipped byte by byte", {0xF0, 0x01, 0x77, 0x40, 0, 0, 0, 5, 0x13, 0xFF, 0x00}, true, {5}},
    {"repeated header", {0xF0, 0x01, 0xF0, 0x01, 0x40, 0, 0, 0, 6, 0xFF, 0x00}, true, {6}},
    {"repeated header, bad version", {0xF0, 0x01, 0xF0, 0x03, 0xFF, 0x00}, false, {}},
    {"repeated section", {0xF0, 0x01, 0x40, 0, 0, 0, 1, 0x40, 0, 0, 0, 2, 0xFF, 0x00}, true, {1, 2}},
    {"anything after the end marker", {0xF0, 0x01, 0xFF, 0x40, 0xF0}, true, {}},
    {"empty", {}, true, {}},
    {"end of the bytes right after a section", {0xF0, 0x01, 0x40, 0, 0, 0, 1, 0x13}, false, {}},
    {"header alone", {0xF0}, false, {}},
    {"header without a following byte", {0xF0, 0x01}, false, {}},
    {"section cut inside its value", {0xF0, 0x01, 0x40, 0, 0}, false, {}},
    {"value is the last byte", {0xF0, 0x01, 0x40, 0, 0, 0, 1}, false, {}},
    {"end marker is the last byte", {0xF0, 0x01, 0x40, 0, 0, 0, 1, 0xFF}, false, {}},
    {"unknown tag is the last byte", {0xF0, 0x01, 0x77}, false, {}},
};

// In the row "one section" the value bytes 0, 0, 1, 2 are big-endian, so they read as 1 * 256 + 2
// = 258.
TEST(RecordBodyTest, ParseCases)
{
    for (const ParseCase& c : parseCases) {
        ProbeStore probe;
        EXPECT_EQ(probe.parse(c.body), c.parses) << c.name;
        // A body can fail after it has delivered values: the row ending in 0x13 pushes 1 and fails
        // only at the next tag. The list is therefore compared for parsing rows alone.
        if (c.parses) {
            EXPECT_EQ(probe.values, c.values) << c.name;
        }
    }
}

// An unknown tag carries no length to skip by, so 0x11, 0x22 and 0x33 each arrive as a tag of
// their own. A count of exactly 3 also shows that the header and the end marker do not reach the
// callback.
TEST(RecordBodyTest, UnknownTagsReachTheStoreOneByteAtATime)
{
    ProbeStore probe;
    EXPECT_TRUE(probe.parse({0xF0, 0x01, 0x11, 0x22, 0x33, 0xFF, 0x00}));
    EXPECT_EQ(probe.unknownTags, 3);
}

TEST(RecordBodyTest, ReaderNeedsAByteAfterEveryByteItTakes)
{
    const Bytes bytes = {0x12, 0x34, 0x56, 0x78, 0x9A};
    struct Case {
        std::size_t start;
        bool readsUint32;
        bool readsByte;
    };
    // With five bytes, a 32-bit read from 0 takes bytes 0 to 3 and leaves byte 4 behind it. From 1
    // it would take the last byte, so it fails although four bytes are there. A single byte can be
    // read from 3 but not from 4.
    const Case cases[] = {{0, true, true}, {1, false, true}, {3, false, true}, {4, false, false}, {5, false, false}};
    for (const Case& c : cases) {
        std::size_t cursor = c.start;
        std::uint32_t value = 0;
        EXPECT_EQ(RecordReader(bytes, cursor).readUint32(value), c.readsUint32) << c.start;
        // The first reader may have moved the cursor, so the second read has to start from the
        // row's position again.
        cursor = c.start;
        std::uint8_t byte = 0;
        EXPECT_EQ(RecordReader(bytes, cursor).readByte(byte), c.readsByte) << c.start;
    }
    std::size_t cursor = 0;
    std::uint32_t value = 0;
    ASSERT_TRUE(RecordReader(bytes, cursor).readUint32(value));
    EXPECT_EQ(value, 0x12345678u);
    // The reader advances the caller's own variable, which lets several readers continue one after
    // another over the same bytes.
    EXPECT_EQ(cursor, 4u);
}

TEST(RecordBodyTest, WriterEmitsBigEndianAndTwosComplement)
{
    Bytes out;
    RecordWriter writer(out);
    writer.header();
    writer.tag(0x60);
    writer.int32(-1);
    writer.uint32(0x01020304u);
    writer.byte(7);
    writer.end();
    EXPECT_EQ(out, (Bytes{0xF0, 0x01, 0x60, 0xFF, 0xFF, 0xFF, 0xFF, 1, 2, 3, 4, 7, 0xFF}));

    // Position 3 is the first byte behind the tag 0x60. The four 0xFF bytes of -1 equal the end
    // marker in value, so only their position tells them apart.
    std::size_t cursor = 3;
    std::int32_t signedValue = 0;
    ASSERT_TRUE(RecordReader(out, cursor).readInt32(signedValue));
    EXPECT_EQ(signedValue, -1);
}

class StoredBodyTest : public TempDataDir {};

// What the stores parse is the output of a load: the body followed by its checksum,
// which the end marker keeps out of reach.
TEST_F(StoredBodyTest, ParseCasesThroughTheStore)
{
    // These bodies stop at 0xFF with no filler byte, because the checksum that comes back from
    // Load supplies the byte the end marker needs.
    const ParseCase cases[] = {
        {"header and end", {0xF0, 0x01, 0xFF}, true, {}},
        {"other version", {0xF0, 0x02, 0xFF}, false, {}},
        {"no header", {0x40, 0, 0, 0, 1, 0xFF}, false, {}},
        {"unknown tag skipped", {0xF0, 0x01, 0x77, 0x40, 0, 0, 0, 5, 0xFF}, true, {5}},
    };
    for (const ParseCase& c : cases) {
        ASSERT_TRUE(SaveData::Save("k", c.body));
        Bytes loaded;
        ASSERT_TRUE(SaveData::Load("k", loaded));
        ProbeStore probe;
        EXPECT_EQ(probe.parse(loaded), c.parses) << c.name;
        // Comparing the values of failing rows works here, since both of them fail before a
        // section is reached.
        EXPECT_EQ(probe.values, c.values) << c.name;
    }
}

} // namespace
