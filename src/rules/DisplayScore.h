#pragma once

// A number that counts up on screen towards its target.
struct DisplayScore {
    int target = 0;
    int shown = 0;
    int step = 0;

    // Picks a step that reaches the target in about `frames` frames (0 counts as 1),
    // at least 1.
    void calcPlus(unsigned frames);

    // One frame of counting.
    void update();
};
