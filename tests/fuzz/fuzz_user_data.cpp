// UserData::Load of any body stored as the profile: all or nothing.
#include <cstddef>
#include <cstdint>

#include "FuzzStore.h"
#include "records/UserData.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::storeBody("USERDATA", data, size);
    std::uint32_t level = 0xAAAAAAAAu;
    std::uint32_t experience = 0x55555555u;
    if (!UserData::Load(level, experience)) {
        fuzz::require(level == 0xAAAAAAAAu && experience == 0x55555555u);
    }
    return 0;
}
