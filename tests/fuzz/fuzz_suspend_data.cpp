// SuspendData::Load of any body stored as a snapshot: the scene changes only for a
// sound snapshot, which then saves and loads back unchanged.
#include <cstddef>
#include <cstdint>

#include "FuzzStore.h"
#include "records/SuspendData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::storeBody(SuspendData::GetSaveKey(GameMode::STANDARD), data, size);
    SuspendData::State scene;
    scene.lineWait = 0;
    const SuspendData::State before = scene;
    if (!SuspendData::Load(GameMode::STANDARD, scene)) {
        fuzz::require(scene == before);
        return 0;
    }
    for (const auto& row : scene.cells) {
        for (const int number : row) {
            fuzz::require(number >= 0 && number <= 7);
        }
    }
    fuzz::require(scene.gameLevel >= 1 && scene.gameLevel <= 21);
    fuzz::require(scene.gameCondition.gameMode == GameMode::STANDARD);
    // A sound snapshot writes and reads back to the same bytes.
    SuspendData::State again = before;
    const Bytes written = SuspendData::write(scene);
    fuzz::require(SuspendData::read(fuzz::asLoaded(written), again) && SuspendData::write(again) == written);
    return 0;
}
