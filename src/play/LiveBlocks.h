#pragma once

#include <unordered_set>

#include "rules/BlockHandle.h"

class Block;

// The block sprites the play screen made and still holds on screen. A handle the
// session gives back is looked up here before anything touches it: once a block
// has been removed or handed to an animation that removes it (hit, fall, vanish),
// its handle is stale and is skipped, never read through, whatever a frame's
// events still say about it.
class LiveBlocks {
public:
    void adopt(Block* block);
    // The block behind a handle while it is live, otherwise null.
    Block* find(BlockHandle handle) const;
    // The same, and the handle is stale from now on.
    Block* take(BlockHandle handle);

private:
    std::unordered_set<BlockHandle> live_;
};
