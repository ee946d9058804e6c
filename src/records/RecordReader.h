#pragma once

#include <cstddef>
#include <cstdint>

#include "records/Bytes.h"

// Reads the numbers of a stored record body at a cursor, most significant byte
// first. Every byte it takes must have another byte after it: a read fails as soon
// as the cursor reaches the end of the bytes, also right after the last byte of a
// number. Stored bodies always end with the end marker (and the checksum), so a
// body cut anywhere fails instead of reading short.
class RecordReader {
public:
    // Reads at `cursor` and advances it, also on failure, past the bytes consumed.
    RecordReader(const Bytes& bytes, std::size_t& cursor);

    bool readByte(std::uint8_t& value);
    bool readUint32(std::uint32_t& value);
    bool readInt32(std::int32_t& value);

    const Bytes& bytes() const { return source_; }
    std::size_t& cursor() { return position_; }

private:
    const Bytes& source_;
    std::size_t& position_;
};
