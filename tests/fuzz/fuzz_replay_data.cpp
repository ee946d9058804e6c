// ReplayData::read of any file's bytes, as they are and with the checksum made to
// match (so the parser behind it is what gets exercised): false leaves the replay
// untouched, and a replay it accepts writes out and reads back the same.
#include <cstddef>
#include <cstdint>

#include "FuzzStore.h"
#include "records/Crc32.h"
#include "records/ReplayData.h"

namespace {

void readOnce(const Bytes& bytes)
{
    ReplayData replay;
    replay.programVersion = "untouched";
    const ReplayData before = replay;
    std::string why;
    if (!ReplayData::read(bytes, replay, why)) {
        fuzz::require(replay == before && !why.empty());
        return;
    }
    fuzz::require(!replay.segments.empty() && replay.segments.size() <= ReplayData::MaxSegments);
    fuzz::require(replay.frames() <= ReplayData::MaxFrames);
    ReplayData again;
    fuzz::require(ReplayData::read(replay.write(), again, why) && again == replay);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Bytes bytes(data, data + size);
    readOnce(bytes);
    if (size >= 4) {
        const std::uint32_t crc = Crc32::calc_crc32(data, static_cast<std::uint32_t>(size - 4));
        for (int i = 0; i < 4; ++i) {
            bytes[size - 4 + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(crc >> (8 * i));
        }
        readOnce(bytes);
    }
    return 0;
}
