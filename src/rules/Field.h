#pragma once

#include <array>
#include <cstdint>

#include "rules/BlockHandle.h"
#include "rules/Pavune2nd.h"
#include "rules/RemovedBlockList.h"

// The board: columns 0 (left) to width - 1, rows 0 (top) to height - 1 (next to the
// player), and the next line waiting above row 0, addressed as row -1. It holds every
// rule about where blocks are and when they leave.
//
// A value: the autoplayer copies whole fields to try moves out, so everything lives
// in fixed arrays and no operation allocates.
class Field {
public:
    struct BlockData {
        std::int32_t number = 0; // 0 = empty, 1 to 7
        BlockHandle handle = nullptr;
    };

    // How one entry of a new line was chosen: the number each attempt tried, and
    // whether all six were rejected so that a 7 went in untested.
    struct NextLineChoice {
        std::array<std::int8_t, 6> attempts{};
        int attemptCount = 0;
        bool fallback = false;
    };

    static constexpr int MaxWidth = 7;
    static constexpr int MaxHeight = 11;
    static constexpr int NextLineRow = -1;

    // Non-7 entries accepted into new lines before a 7 is forced.
    static constexpr int SevenInterval = 21;

    using NewLineReport = std::array<NextLineChoice, MaxWidth>;

    // Same as reset.
    void initProc(int width, int height);

    // Empties the board, the next line, the statistics and the generator. Sizes are
    // kept within the largest board the arrays hold.
    void reset(int width, int height);

    // Any negative row reads the next line; outside the board: number -1, no handle.
    BlockData get(int column, int row) const;

    // Same addressing as get. False, nothing stored, outside the board or for a
    // number outside 0 to 7.
    bool set(int column, int row, int number, BlockHandle handle);

    // 1 + the lowest occupied row of the column, 0 when it is empty.
    int getShotPosY(int column) const;

    // Attaches the block under the lowest block of the column. False, field
    // unchanged, when the column's bottom cell is occupied, the column is outside
    // the board or the number is outside 0 to 7. A number 0 leaves the cell empty
    // (the autoplayer shoots what an empty column gave it).
    bool shot(int column, int number, BlockHandle handle);

    // The lowest block of the column, (0, null) when it is empty.
    BlockData getBlock(int column) const;

    // The same block, emptying its cell.
    BlockData delBlock(int column);

    // Erases every run adding up to 7 and every run of three or more 7s, listed
    // column by column; sets the shave statistics.
    RemovedBlockList blkShave();

    // Drops every block no longer linked to row 0, listed from the lowest row up;
    // sets the fall statistics.
    RemovedBlockList blkFall();

    // Moves every column one row down, the next line into row 0, and deals a new
    // next line.
    NewLineReport newLine();

    // Removes every block of the most common number among 2 to 6 (7 when there is
    // none), column by column. Statistics untouched.
    RemovedBlockList powerEffect();

    // Whether some block sits in the bottom row.
    bool loseChk() const;

    // Empties the board, lowest row first, then the next line.
    RemovedBlockList lose();

    // The first row from the top with no block in any column; -1 when none.
    int bottomLine() const;

    // The six statistics of the latest blkShave and blkFall.
    void clearStatistics();

    int getWidth() const { return width; }
    int getHeight() const { return height; }
    int getSevenCountdown() const { return sevenCountdown; }

    int shaveCount = 0;
    int shaveSum = 0;
    int shaveSevenCount = 0;
    int fallCount = 0;
    int fallSum = 0;
    int fallSevenCount = 0;

private:
    // One bit per row of a column, bit r = row r.
    using ColumnMasks = std::array<std::uint16_t, MaxWidth>;

    bool contains(int column, int row) const;
    int numberAt(int column, int row) const;
    int cell(int column, int row) const { return numbers_[column * MaxHeight + row]; }
    int lowestRow(int column) const;
    void store(int column, int row, int number, BlockHandle handle);
    RemovedBlock take(int column, int row);

    ColumnMasks markRuns() const;
    ColumnMasks unlinkedBlocks() const;

    void shiftDown();
    NextLineChoice fillNextLine(int column);
    bool rejects(int column, int number) const;
    bool leftSumIsSeven(int column, int number) const;
    bool downwardSumIsSeven(int column, int number) const;
    int powerTarget() const;

    int width = MaxWidth;
    int height = MaxHeight;

    // The grid keeps numbers and handles apart: every rule reads only the numbers,
    // and a compact number grid, column after column, with a mask of the occupied
    // cells kept up to date, makes the erase and drop passes of the autoplayer's
    // trials cheap.
    std::array<std::int8_t, MaxWidth * MaxHeight> numbers_{};
    ColumnMasks occupied_{};

    // Cells placed since the last erase pass. Right after one no run is left, and
    // taking blocks away never makes one, so every run goes through a placed cell:
    // the erase pass looks only along the rows and columns of these.
    ColumnMasks placed_{};
    std::array<std::array<BlockHandle, MaxHeight>, MaxWidth> handles_{};
    std::array<BlockData, MaxWidth> nextLine{};
    int sevenCountdown = SevenInterval;
    Zemlo::Pavune2nd generator;
};

static_assert(RemovedBlockList::Capacity >= Field::MaxWidth * (Field::MaxHeight + 1),
              "a removal list holds the whole board and its next line");
