#pragma once

#include <array>

#include "rules/BlockHandle.h"

// The caught blocks, a stack of at most three: the newest in slot 0, shot next.
// Occupied slots are always 0 to m - 1 for a box holding m blocks.
class BlockBox {
public:
    struct BlockData {
        int number = 0; // 0 = empty, 1 to 7
        BlockHandle handle = nullptr;
    };

    static constexpr int MaxCapacity = 3;

    // capacity empty slots, kept within MaxCapacity.
    void initProc(int capacity);

    // Pushes the block into slot 0. False, box unchanged, when the box is full.
    bool add(int number, BlockHandle handle);

    // Takes slot 0 out, moving the rest forward. False when the box is empty.
    bool del();

    // (0, null) for an index outside the box.
    BlockData get(unsigned index) const;

    // False for an index outside the box.
    bool set(unsigned index, int number, BlockHandle handle);

    // Whether there is room for at least k more blocks (slot capacity - k is empty);
    // false for k = 0 or k > capacity.
    bool isEmpty(unsigned k) const;

    int getCapacity() const { return capacity; }

private:
    int capacity = 0;
    std::array<BlockData, MaxCapacity> slots{};
};
