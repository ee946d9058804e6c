#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "condition/GameCondition.h"
#include "condition/GameMode.h"
#include "records/Bytes.h"
#include "records/PlayData.h"
#include "rules/BlockBox.h"
#include "rules/Field.h"

// The snapshot of a game in progress, one per mode, so that a game left from the
// pause dialog can be continued later, also after the application was closed.
//
// SuspendData works on State, a plain copy of what the play scene keeps of a game:
// before Save the scene copies its members into a State, after a successful Load
// it takes them back (cells and slots without visuals; the play screen gives them
// sprites). Load changes nothing unless the whole snapshot reads and is sound.
class SuspendData {
public:
    struct State {
        // The sizes of the game's field and box; a snapshot of other sizes never loads.
        static constexpr int Width = Field::MaxWidth;
        static constexpr int Height = Field::MaxHeight;
        static constexpr int Capacity = BlockBox::MaxCapacity;

        // Block numbers, 0 empty or 1 to 7, as cells[row + 1][column]: row -1 is the
        // next line waiting above the field, rows 0 to Height - 1 the field itself.
        std::array<std::array<int, Width>, Height + 1> cells{};
        // Numbers of the held blocks, slot 0 first.
        std::array<int, Capacity> slots{};
        int gameLevel = 1;
        // Score values (the shown values restart equal to them).
        int points = 0;
        int blocks = 0;
        int gauge = 0;
        int chainCurrent = 0;
        int chainBest = 0;
        int turnsLeft = -1;
        // The game's condition; its mode names the key the snapshot is stored under.
        GameCondition gameCondition;
        // Load keeps the scene's value when the stored one is 0 or less.
        int lineWait = 0;
        int goalLine = 999;
        int clearJudgePoint = -1;
        int clearJudgeTarget = -1;
        PlayData playData;

        int cell(int column, int row) const { return cells[row + 1][column]; }
        void setCell(int column, int row, int number) { cells[row + 1][column] = number; }
        bool operator==(const State&) const = default;
    };

    // "%s_%s": mode word and "SUSPEND"; an empty mode word for modes without records.
    static std::string GetSaveKey(GameMode mode);

    // Save stores under the key of the state's own mode, replacing an older snapshot
    // of that mode, and is false when the store cannot write.
    static bool Save(const State& state);
    // The snapshot of `mode`: on true `state` holds it, its condition included (the
    // game to resume); on false `state` has not changed (missing, damaged, cut, other
    // sizes, or numbers the game could not have produced).
    static bool Load(GameMode mode, State& state);

    // Whether a snapshot is stored, valid or not.
    static bool Exists(GameMode mode);
    static bool ExistsAnyMode();
    // Erases the snapshot of `mode`.
    static bool Remove(GameMode mode);
    // Erases the snapshots of the standard and the endless mode.
    static bool Init();

    // The 423-byte body of a state, and its all-or-nothing reading: the two halves of
    // Save and Load without the store. read() takes what SaveData::Load gives, the
    // body followed by its checksum: the end marker, like every byte, needs a byte
    // after it.
    static Bytes write(const State& state);
    // write() with its checksum after it: the snapshot as Load reads it from the store.
    static Bytes sealed(const State& state);
    static bool read(const Bytes& body, State& state);
};
