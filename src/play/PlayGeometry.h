#pragma once

#include <optional>

// Where the play screen draws the board, in design units (1080 x 1920, y up).
// One row is 120 units; the field scrolls down by `scroll` units until a new line
// enters, and the next line waits above row 0, sliding in at half the speed.
namespace PlayGeometry {

constexpr int rowHeight = 120;
constexpr int columns = 7;
constexpr int rows = 11;

constexpr float cellX(int column)
{
    return 180.0f + 120.0f * column;
}

constexpr float cellY(int row, int scroll)
{
    return 1560.0f - 120.0f * row - scroll;
}

// The board's edges, unscrolled: seven columns and eleven rows of 120 units.
constexpr float boardLeft = cellX(0) - rowHeight / 2;
constexpr float boardRight = boardLeft + rowHeight * columns;
constexpr float boardTop = cellY(0, 0) + rowHeight / 2;
constexpr float boardBottom = boardTop - rowHeight * rows;

struct Cell {
    int column;
    int row;
};

// The cell under a point of the unscrolled board (where a tap aims), none off it.
constexpr std::optional<Cell> cellAt(float x, float y)
{
    if (x < boardLeft || x >= boardRight || y < boardBottom || y >= boardTop) {
        return std::nullopt;
    }
    return Cell{static_cast<int>((x - boardLeft) / rowHeight), static_cast<int>((boardTop - y) / rowHeight)};
}

constexpr float nextLineY(int scroll)
{
    return 1620.0f - scroll / 2;
}

// The player and his cursor stand under the field and do not scroll.
constexpr float playerY(int row)
{
    return 1560.0f - 120.0f * row;
}

constexpr float slotX(int slot)
{
    return 420.0f + 120.0f * slot;
}

constexpr float slotY = 120.0f;

constexpr float goalLineY(int goalLine, int scroll)
{
    return 1620.0f - 120.0f * goalLine - scroll;
}

} // namespace PlayGeometry
