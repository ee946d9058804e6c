// SaveData::Load of any stored value: the raw bytes under a key, checksum and all.
#include <cstddef>
#include <cstdint>

#include "FuzzStore.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::storeDirectory();
    engine::KeyValueStore& store = engine::KeyValueStore::getInstance();
    fuzz::require(store.setBytes("CUMULATIVE", Bytes(data, data + size)));
    Bytes loaded = {1, 2, 3};
    const bool valid = SaveData::Load("CUMULATIVE", loaded);
    fuzz::require(loaded.size() == size);
    fuzz::require(SaveData::Exists("CUMULATIVE"));
    if (valid) {
        // A valid value stores back to the very same bytes.
        fuzz::require(SaveData::Save("CUMULATIVE", Bytes(loaded.begin(), loaded.end() - 4)));
        Bytes stored;
        fuzz::require(store.getBytes("CUMULATIVE", stored) && stored == Bytes(data, data + size));
    }
    return 0;
}
