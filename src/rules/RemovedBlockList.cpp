#include "rules/RemovedBlockList.h"

void RemovedBlockList::push_back(const RemovedBlock& block)
{
    // The capacity covers every cell the field has, so this never refuses in play.
    if (count_ < Capacity) {
        blocks_[count_] = block;
        ++count_;
    }
}
