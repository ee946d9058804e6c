/*
 * Keeps a set of handles as the record of which block sprites still exist, and tests membership
 * before any cast.
 */
#include "play/LiveBlocks.h"

#include "visuals/Block.h"

void LiveBlocks::adopt(Block* block)
{
    if (block != nullptr) {
        live_.insert(block);
    }
}

Block* LiveBlocks::find(BlockHandle handle) const
{
    return live_.count(handle) != 0 ? static_cast<Block*>(handle) : nullptr;
}

Block* LiveBlocks::take(BlockHandle handle)
{
    return live_.erase(handle) != 0 ? static_cast<Block*>(handle) : nullptr;
}
