#pragma once

#include <cstdint>

#include "records/Bytes.h"

// Appends the elements of a stored record body: the header, section tags, one-byte
// values and 32-bit values (big-endian, two's complement for signed ones), the end
// marker.
class RecordWriter {
public:
    explicit RecordWriter(Bytes& out);

    void header();
    void tag(std::uint8_t sectionTag);
    void byte(std::uint8_t value);
    void uint32(std::uint32_t value);
    void int32(std::int32_t value);
    void end();

private:
    Bytes& out_;
};
