// The snapshot body's all-or-nothing parse on its own, without the store.
#include <cstddef>
#include <cstdint>

#include "FuzzStore.h"
#include "records/SuspendData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Bytes body(data, data + size);
    SuspendData::State state;
    // Set by hand so that a failed read which resets or half fills the state shows up in the
    // comparison.
    state.lineWait = 77;
    const SuspendData::State before = state;
    if (!SuspendData::read(body, state)) {
        fuzz::require(state == before);
        return 0;
    }
    for (const int number : state.slots) {
        fuzz::require(number >= 0 && number <= 7);
    }
    fuzz::require(state.lineWait > 0);
    // Starts from the old state, not the parsed one, so a field that read() leaves out cannot
    // match by accident.
    SuspendData::State again = before;
    const Bytes written = SuspendData::write(state);
    fuzz::require(SuspendData::read(fuzz::asLoaded(written), again) && SuspendData::write(again) == written);
    return 0;
}
