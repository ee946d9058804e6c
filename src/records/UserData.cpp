/*
 * Keeps level and experience as one tagged section of a record body, written by Save in the same
 * order in which Load's callback reads them, so both sides must change together.
 */
#include "records/UserData.h"

#include "records/RecordBody.h"
#include "records/RecordWriter.h"
#include "records/SaveData.h"

namespace {

const char* const key = "USERDATA";

} // namespace

bool UserData::Load(std::uint32_t& level, std::uint32_t& experience)
{
    Bytes body;
    if (!SaveData::Load(key, body)) {
        return false;
    }
    // Locals take the values because a section can fail after its first number; without that
    // section they stay 0.
    std::uint32_t readLevel = 0;
    std::uint32_t readExperience = 0;
    const bool parsed = RecordBody::parse(body, [&](std::uint8_t tag, RecordReader& reader) {
        if (tag != RecordBody::LevelAndExp) {
            return RecordBody::Section::Unknown;
        }
        // The && fixes the order: level is read first, and experience only once that succeeded.
        return reader.readUint32(readLevel) && reader.readUint32(readExperience) ? RecordBody::Section::Read
                                                                                 : RecordBody::Section::Failed;
    });
    if (!parsed) {
        return false;
    }
    level = readLevel;
    experience = readExperience;
    return true;
}

bool UserData::Save(std::uint32_t level, std::uint32_t experience)
{
    Bytes body;
    RecordWriter writer(body);
    writer.header();
    writer.tag(RecordBody::LevelAndExp);
    writer.uint32(level);
    writer.uint32(experience);
    writer.end();
    return SaveData::Save(key, body);
}

bool UserData::Exists()
{
    return SaveData::Exists(key);
}

bool UserData::Init()
{
    return SaveData::Init(key);
}
