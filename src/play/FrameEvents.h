#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "rules/BlockHandle.h"

// What one frame of the game asks the play screen to show. The session only keeps
// opaque handles of block sprites; it lists here what should happen to them, and
// the scene plays the list at the end of the same frame.
//
// One handle, one fate per frame: a block leaves the screen at most once, by the
// first of discard, hit, fall or farewell that names it, and whatever names it
// after that is dropped. A discarded block has nothing left to show, so it also
// loses a flash asked for earlier in the frame: a shot into the bottom row that a
// new line pushes off in the same frame is the case that needs it.
struct FrameEvents {
    using Handle = BlockHandle;

    // A cell of the field as it stood when the event was made: its column and row
    // and the field's scroll at that moment. The play screen places it (PlayGeometry).
    struct Cell {
        int column = 0;
        int row = 0;
        int scroll = 0;
        bool operator==(const Cell&) const = default;
    };

    // A block that leaves the field with the hit animation, placed where it was.
    struct Hit {
        Handle handle = nullptr;
        Cell cell;
    };

    // A block of the emptied field at the end of a game.
    struct Farewell {
        Handle handle = nullptr;
        float delay = 0.0f;
        bool vanish = false;  // a next-line entry fades; the others fall
    };

    // The points of one block: over the cell of an erased block (dropStep 0), or
    // for a dropped one in its column, dropStep rows up the stack of drop labels.
    struct PointLabel {
        int points = 0;
        Cell cell;
        int dropStep = 0;
    };

    // Erase: over the box of the erased blocks' cells, from `low` to `high`; drop:
    // under the field, across the dropped blocks' columns; all clear: over the board.
    // Without any block shown (none had a sprite) the box is empty.
    enum class BonusKind { AllClear, Erase, Drop };
    struct BonusLabel {
        BonusKind kind = BonusKind::Erase;
        int amount = 0;
        std::optional<Cell> low;
        std::optional<Cell> high;
    };

    // The chain count, where the shot landed.
    struct ChainLabel {
        int count = 0;
        Cell cell;
    };

    // The only ways in: each applies the rule above.
    void discard(Handle handle)
    {
        if (!listable(handle)) {
            return;
        }
        shotBlocks.erase(std::remove(shotBlocks.begin(), shotBlocks.end(), handle), shotBlocks.end());
        discarded.push_back(handle);
    }
    void shoot(Handle handle)
    {
        if (handle != nullptr && !contains(discarded, handle)) {
            shotBlocks.push_back(handle);
        }
    }
    void hit(const Hit& hit)
    {
        if (listable(hit.handle)) {
            hits.push_back(hit);
        }
    }
    void fall(Handle handle)
    {
        if (listable(handle)) {
            falls.push_back(handle);
        }
    }
    void farewell(const Farewell& farewell)
    {
        if (listable(farewell.handle)) {
            farewells.push_back(farewell);
        }
    }
    // Whether the handle already leaves the screen in this frame.
    bool leaves(Handle handle) const
    {
        const auto same = [handle](const auto& entry) { return entry.handle == handle; };
        return contains(discarded, handle) || contains(falls, handle) ||
               std::any_of(hits.begin(), hits.end(), same) || std::any_of(farewells.begin(), farewells.end(), same);
    }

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

private:
    bool listable(Handle handle) const { return handle != nullptr && !leaves(handle); }
    static bool contains(const std::vector<Handle>& list, Handle handle)
    {
        return std::find(list.begin(), list.end(), handle) != list.end();
    }
};
