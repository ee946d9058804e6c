#pragma once

#include "rules/BlockHandle.h"

// A block shown at a place of the field that is not a cell of it: the player's block
// under a column, or a guide showing where a shot would land.
struct BlockMarker {
    int number = 0; // 0 = none
    BlockHandle handle = nullptr;
    int x = 0;      // column, 0 to width - 1
    int y = 0;      // row
    int width = 0;  // columns of the field
    int height = 0; // rows of the field

    // No block; a place outside the field falls back to 0.
    void initProc(int width, int height, int x, int y);
};
