#pragma once

#include <array>

#include "rules/RemovedBlock.h"

// The blocks one removal took away, in the order the removal visited them.
// Fixed capacity: the autoplayer runs hundreds of removals a frame on copies of
// the field, and none of them may touch the heap.
class RemovedBlockList {
public:
    // Every cell of the largest board plus its next line.
    static constexpr int Capacity = 7 * (11 + 1);

    void push_back(const RemovedBlock& block);

    int size() const { return count_; }
    bool empty() const { return count_ == 0; }
    const RemovedBlock& operator[](const int index) const { return blocks_[index]; }
    const RemovedBlock* begin() const { return blocks_.data(); }
    const RemovedBlock* end() const { return blocks_.data() + count_; }

private:
    // Only the first `count` entries are ever read.
    std::array<RemovedBlock, Capacity> blocks_;
    int count_ = 0;
};
