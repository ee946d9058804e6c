// CumulativeData::Load of any body stored as the totals: all or nothing.
#include <cstddef>
#include <cstdint>

#include "FuzzStore.h"
#include "records/CumulativeData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::storeBody("CUMULATIVE", data, size);
    PlayData record;
    record.exp = 12345;
    if (!CumulativeData::Load(record)) {
        fuzz::require(record.exp == 12345 && record.totalScore == 0 && record.shaveBlock.empty());
    }
    return 0;
}
