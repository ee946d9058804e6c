#pragma once

#include <optional>
#include <vector>

#include "rules/BlockHandle.h"

// What one frame of the game asks the play screen to show. The session only keeps
// opaque handles of block sprites; it lists here what should happen to them, and
// the scene plays the list at the end of the same frame.
struct FrameEvents {
    using Handle = BlockHandle;

    // A block that leaves the field with the hit animation, placed where it was.
    struct Hit {
        Handle handle = nullptr;
        float x = 0.0f;
        float y = 0.0f;
    };

    // A block of the emptied field at the end of a game.
    struct Farewell {
        Handle handle = nullptr;
        float delay = 0.0f;
        bool vanish = false;  // a next-line entry fades; the others fall
    };

    struct PointLabel {
        int points = 0;
        float x = 0.0f;
        float y = 0.0f;
        float delay = 0.0f;
    };

    enum class BonusKind { AllClear, Erase, Drop };
    struct BonusLabel {
        BonusKind kind = BonusKind::Erase;
        int amount = 0;
        float x = 0.0f;
        float y = 0.0f;
    };

    struct ChainLabel {
        int count = 0;
        float x = 0.0f;
        float y = 0.0f;
    };

    std::vector<Handle> discarded;   // hide and remove from the screen
    std::vector<Handle> shotBlocks;  // flash and the downward trail
    std::vector<Hit> hits;           // erased or removed by the power move
    std::vector<Handle> falls;       // dropped off the field
    std::vector<Farewell> farewells;
    std::vector<PointLabel> pointLabels;
    std::vector<BonusLabel> bonusLabels;
    std::optional<ChainLabel> chainLabel;
    bool powerFlash = false;
    bool levelChanged = false;

    // Keeps the lists' storage: a frame should not allocate when nothing happens.
    void clear()
    {
        discarded.clear();
        shotBlocks.clear();
        hits.clear();
        falls.clear();
        farewells.clear();
        pointLabels.clear();
        bonusLabels.clear();
        chainLabel.reset();
        powerFlash = false;
        levelChanged = false;
    }
};
