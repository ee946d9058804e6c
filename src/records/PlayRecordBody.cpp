/*
 * Frames a single play record as a record body and reads it back through RecordBody::parse.
 */
#include "records/PlayRecordBody.h"

#include "records/RecordWriter.h"

Bytes PlayRecordBody::write(const PlayData& record)
{
    Bytes body;
    // 2 header bytes, 1 tag and 1 end marker around the payload make 268.
    body.reserve(PlayData::PayloadSize + 4);
    RecordWriter writer(body);
    writer.header();
    writer.tag(RecordBody::PlayRecord);
    record.SaveToMemory(body);
    writer.end();
    return body;
}

bool PlayRecordBody::read(const Bytes& bytes, PlayData& record)
{
    return RecordBody::parse(bytes, [&record](std::uint8_t tag, RecordReader& reader) {
        return tag == RecordBody::PlayRecord ? readSection(reader, record) : RecordBody::Section::Unknown;
    });
}

RecordBody::Section PlayRecordBody::readSection(RecordReader& reader, PlayData& record)
{
    // The cursor is passed by reference, so the payload read moves the parse on.
    return record.LoadFromMemory(reader.bytes(), reader.cursor()) ? RecordBody::Section::Read
                                                                  : RecordBody::Section::Failed;
}
