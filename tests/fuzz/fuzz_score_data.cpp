// ScoreData::Load of any body stored under a ranking key.
#include <cstddef>
#include <cstdint>

#include "FuzzStore.h"
#include "records/ScoreData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::storeBody("STANDARD_RANKING_3", data, size);
    PlayData record;
    if (ScoreData::getRankingData(GameMode::STANDARD, 3, record)) {
        record.GetEvaluationTextColorPair();
    }
    return 0;
}
