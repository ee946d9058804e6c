// The body grammar every store shares, with a store that knows a one-byte tag and
// a 32-bit tag: any bytes parse or fail, never read outside the input.
#include <cstddef>
#include <cstdint>

#include "FuzzStore.h"
#include "records/RecordBody.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Bytes bytes(data, data + size);
    std::size_t sections = 0;
    const bool parsed = RecordBody::parse(bytes, [&](std::uint8_t tag, RecordReader& reader) {
        std::uint8_t byte = 0;
        std::uint32_t value = 0;
        fuzz::require(reader.cursor() < bytes.size());
        ++sections;
        switch (tag) {
        case 0x30:
            return reader.readByte(byte) ? RecordBody::Section::Read : RecordBody::Section::Failed;
        case 0x40:
            return reader.readUint32(value) ? RecordBody::Section::Read : RecordBody::Section::Failed;
        default:
            return RecordBody::Section::Unknown;
        }
    });
    fuzz::require(sections <= size);
    // A body with no header never parses, unless there is nothing at all.
    fuzz::require(!parsed || size == 0 || data[0] == RecordBody::HeaderMark);
    return 0;
}
