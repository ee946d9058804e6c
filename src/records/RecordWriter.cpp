/*
 * Appends body elements to a buffer the caller owns, so other code may append to it between calls.
 */
#include "records/RecordWriter.h"

#include "records/RecordBody.h"

RecordWriter::RecordWriter(Bytes& out_) : out_(out_)
{
}

void RecordWriter::header()
{
    out_.push_back(RecordBody::HeaderMark);
    out_.push_back(RecordBody::FormatVersion);
}

void RecordWriter::tag(std::uint8_t sectionTag)
{
    out_.push_back(sectionTag);
}

void RecordWriter::byte(std::uint8_t value)
{
    out_.push_back(value);
}

void RecordWriter::uint32(std::uint32_t value)
{
    // Shifts of 24, 16, 8 and 0 put the top byte first: 258 becomes 00 00 01 02.
    for (int shift = 24; shift >= 0; shift -= 8) {
        out_.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

void RecordWriter::int32(std::int32_t value)
{
    // Keeps the bit pattern: -1 is stored as FF FF FF FF.
    uint32(static_cast<std::uint32_t>(value));
}

void RecordWriter::end()
{
    out_.push_back(RecordBody::EndMark);
}
