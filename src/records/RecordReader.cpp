/*
 * Assembles big-endian numbers from single bytes, moving a cursor that its creator owns.
 */
#include "records/RecordReader.h"

RecordReader::RecordReader(const Bytes& bytes, std::size_t& cursor) : source_(bytes), position_(cursor)
{
}

bool RecordReader::readByte(std::uint8_t& value)
{
    if (position_ >= source_.size()) {
        return false;
    }
    // The byte is delivered and the cursor moved even when the result is false because nothing
    // follows.
    value = source_[position_++];
    return position_ < source_.size();
}

bool RecordReader::readUint32(std::uint32_t& value)
{
    std::uint32_t result = 0;
    for (int i = 0; i < 4; ++i) {
        std::uint8_t byte = 0;
        if (!readByte(byte)) {
            return false;
        }
        result = (result << 8) | byte;
    }
    // Assigned only after four good bytes, so a failed read leaves the caller's value alone.
    value = result;
    return true;
}

bool RecordReader::readInt32(std::int32_t& value)
{
    std::uint32_t raw = 0;
    if (!readUint32(raw)) {
        return false;
    }
    value = static_cast<std::int32_t>(raw);
    return true;
}
