#pragma once

// Consecutive shots that each erased at least one block.
struct Chain {
    static constexpr int Cap = 999'999;

    int best = 0;
    int current = 0;

    // One more erasing shot; best follows.
    void add();
};
