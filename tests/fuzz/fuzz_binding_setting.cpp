// BindingSetting::Load of any bytes stored as the key bindings: all or nothing, and
// what it accepts is exactly what writing it back gives.
#include <cstddef>
#include <cstdint>

#include "FuzzStore.h"
#include "records/BindingSetting.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::storeDirectory();
    const Bytes bytes(data, data + size);
    if (!engine::KeyValueStore::getInstance().setBytes("KeyBindings", bytes)) {
        abort();
    }
    const std::optional<BindingSetting::Actions> actions = BindingSetting::Load();
    if (actions) {
        fuzz::require(BindingSetting::write(*actions) == bytes);
        for (const BindingSetting::Action& action : *actions) {
            fuzz::require(action.keys.size() <= BindingSetting::maxPerAction);
            fuzz::require(action.buttons.size() <= BindingSetting::maxPerAction);
        }
    }
    return 0;
}
