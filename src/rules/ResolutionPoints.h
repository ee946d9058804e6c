#pragma once

// The points one resolution earns: what the erase and drop steps of a frame removed,
// at the game's level and with the chain as it stands after this frame's update.
// The play scene shows a label for every block and bonus, so each part is its own
// function.
struct ResolutionPoints {
    // 1 up to a chain of 1, the chain itself from 2 to 4, 5 from a chain of 5 on.
    static int chainFactor(int chain);

    // ((level + 4) / 5) x 10 x chain factor.
    static int base(int level, int chain);

    // An erased block: base, twice that for a 7.
    static int erased(int base, int number);

    // A dropped block: twice base, four times for a 7.
    static int dropped(int base, int number);

    // The bonuses are paid only from a chain of 5 on.
    static constexpr int BonusChain = 5;

    // Five or more erased: base x (count - 4) x 10.
    static int eraseBonus(int base, int chain, int shaveCount);

    // Five or more dropped: base x (count - 4) x 20.
    static int dropBonus(int base, int chain, int fallCount);

    // Board not scrolling, box empty and no block on the grid (the scene judges
    // these): base x 200.
    static int allClearBonus(int base, int chain);
};
