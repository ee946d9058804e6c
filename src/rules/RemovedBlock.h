#pragma once

#include "rules/BlockHandle.h"

// One block that a removal of the field took away, with the handle of its sprite.
struct RemovedBlock {
    int column;
    int row;     // -1 for an entry of the next line
    int number;
    BlockHandle handle;
};
