#pragma once

// The game's three counters, each a value, the value shown on screen and the step
// the shown value counts up by every frame.
struct Score {
    static constexpr int PointsCap = 99'999'999;
    static constexpr int BlocksCap = 999'999;
    static constexpr int GaugeCap = 10'000; // full: the power move is ready

    int points = 0;
    int pointsShown = 0;
    int pointsStep = 0;
    int blocks = 0; // erased or dropped in this game
    int blocksShown = 0;
    int blocksStep = 0;
    int gauge = 0;
    int gaugeShown = 0;
    int gaugeStep = 0;

    void initProc();

    // Raises value by add up to cap, and picks a step that lets shown catch up in
    // about 20 frames. Returns the new value.
    static int addScoreNum(int& value, int& shown, int& step, int add, int cap);

    void addPoint(int add);

    // Counts one resolution's removed blocks into the erased blocks and the gauge:
    // 10 per block, 1,000 per 7. The sums, the level and the chain do not count.
    void add(int shaveCount, int shaveSum, int shaveSevenCount, int fallCount, int fallSum, int fallSevenCount,
             int level, int chain);

    // One frame of counting up.
    void drawCtl();
};
