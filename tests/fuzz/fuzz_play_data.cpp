// PlayData::LoadFromMemory in both forms, at an offset taken from the input.
#include <cstddef>
#include <cstdint>

#include "FuzzStore.h"
#include "records/PlayData.h"

namespace {

Bytes payloadOf(const PlayData& record)
{
    Bytes out;
    record.SaveToMemory(out);
    return out;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0) {
        return 0;
    }
    // The first byte picks the offset and the rest is the data: a first byte of 10 gives offset 2.
    // The offset may lie past the end, as with a one-byte input, which leaves no data.
    const std::uint32_t offset = data[0] % 8;
    const Bytes bytes(data + 1, data + size);

    PlayData record;
    std::size_t cursor = offset;
    const bool loaded = record.LoadFromMemory(bytes, cursor);
    // The cursor may stand past the end only if it started there and never moved.
    fuzz::require(cursor <= bytes.size() || cursor == offset);
    fuzz::require(!loaded || cursor == offset + PlayData::PayloadSize);

    PlayData again;
    // The form without a cursor must reach the same verdict on the same bytes.
    fuzz::require(again.LoadFromMemory(bytes, offset) == loaded);
    if (loaded) {
        // What was loaded saves and loads back to the same payload.
        Bytes saved = payloadOf(record);
        fuzz::require(saved.size() == PlayData::PayloadSize);
        saved.push_back(0xFF);
        PlayData reloaded;
        fuzz::require(reloaded.LoadFromMemory(saved, 0u));
        saved.pop_back();
        fuzz::require(payloadOf(reloaded) == saved);
        record.GetEvaluationTextColorPair();
    }
    return 0;
}
