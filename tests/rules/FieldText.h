#pragma once

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "rules/Field.h"

// Boards written as text, one string per row from the top: a digit is a block,
// '.' an empty cell. Rows not given are empty. 7 x 11 like the game's board.
inline Field fieldFromText(const std::initializer_list<const char*> rows)
{
    Field field;
    field.initProc(7, 11);
    int row = 0;
    for (const char* text : rows) {
        for (int column = 0; text[column] != '\0'; ++column) {
            if (text[column] != '.') {
                field.set(column, row, text[column] - '0', nullptr);
            }
        }
        ++row;
    }
    return field;
}

// The grid back as text, every row of the board.
inline std::vector<std::string> fieldText(const Field& field)
{
    std::vector<std::string> rows;
    for (int row = 0; row < field.getHeight(); ++row) {
        std::string text;
        for (int column = 0; column < field.getWidth(); ++column) {
            const int number = field.get(column, row).number;
            text += number == 0 ? '.' : static_cast<char>('0' + number);
        }
        rows.push_back(text);
    }
    return rows;
}

inline std::vector<std::string> boardText(const std::initializer_list<const char*> rows)
{
    return fieldText(fieldFromText(rows));
}

// A distinct handle per cell, to check that removals hand back the right sprite.
inline BlockHandle cellHandle(const int column, const int row)
{
    static char cells[7 * 12];
    return &cells[(row + 1) * 7 + column];
}

inline void giveEveryBlockItsHandle(Field& field)
{
    for (int column = 0; column < field.getWidth(); ++column) {
        for (int row = -1; row < field.getHeight(); ++row) {
            const int number = field.get(column, row).number;
            if (number > 0) {
                field.set(column, row, number, cellHandle(column, row));
            }
        }
    }
}

// Column and row of every removed block, in the order the removal listed them.
inline std::vector<std::pair<int, int>> placesOf(const RemovedBlockList& removed)
{
    std::vector<std::pair<int, int>> places;
    for (const RemovedBlock& block : removed) {
        places.emplace_back(block.column, block.row);
    }
    return places;
}
