#include "rules/Field.h"

#include <algorithm>

namespace {

constexpr int Seven = 7;
constexpr int AttemptsPerEntry = 6;

bool hasRow(const std::uint16_t mask, const int row)
{
    return (mask >> row) & 1u;
}

void addRow(std::uint16_t& mask, const int row)
{
    mask = static_cast<std::uint16_t>(mask | (1u << row));
}

// Places first to last of a line.
std::uint16_t span(const int first, const int last)
{
    return static_cast<std::uint16_t>((2u << last) - (1u << first));
}

bool isBlockNumber(const int number)
{
    return number >= 0 && number <= Seven;
}

void countRemoved(int& count, int& sum, int& sevens, const int number)
{
    ++count;
    sum += number;
    if (number == Seven) {
        ++sevens;
    }
}

// The runs of one row or column (every `stride`-th number from `line`), as a mask of
// the places they cover. A sum run is two or more adjacent blocks adding up to
// exactly 7; blocks are at least 1, so a 7 pushes any sum past 7 and never joins
// one. A 7 run is three or more 7s in an unbroken line.
//
// Blocks being positive, the sums along a stretch without gaps only grow, so each
// end place has at most one start whose run adds up to 7: the place where the sum
// so far was 7 less. One pass remembers where each sum was reached and looks the
// start up, which finds every run, overlapping ones included, without walking
// from every start.
std::uint16_t markLine(const std::int8_t* line, const int length, const int stride)
{
    static_assert(Field::MaxWidth <= Field::MaxHeight, "rows are lines too");
    std::array<std::int8_t, Seven * Field::MaxHeight + 1> startOfSum;
    startOfSum.fill(-1);
    std::uint16_t marks = 0;
    int sum = 0;
    int stretchStart = 0;
    int sevens = 0;
    for (int end = 0; end < length; ++end) {
        startOfSum[sum] = static_cast<std::int8_t>(end);
        const int number = line[end * stride];
        if (number < 1) {
            stretchStart = end + 1;
            sevens = 0;
            continue;
        }
        sum += number;
        if (sum >= Seven) {
            const int start = startOfSum[sum - Seven];
            if (start >= stretchStart && start < end) {
                marks |= span(start, end);
            }
        }
        sevens = number == Seven ? sevens + 1 : 0;
        if (sevens >= 3) {
            marks |= span(end - sevens + 1, end);
        }
    }
    return marks;
}

// Every block of the column reachable from the linked ones through occupied cells,
// up and down, in a few doubling steps instead of one row at a time.
std::uint16_t fillColumn(const unsigned linked, const unsigned occupied)
{
    unsigned down = linked;
    unsigned up = linked;
    unsigned downPath = occupied;
    unsigned upPath = occupied;
    for (int shift = 1; shift < 16; shift *= 2) {
        down |= downPath & (down << shift);
        downPath &= downPath << shift;
        up |= upPath & (up >> shift);
        upPath &= upPath >> shift;
    }
    return static_cast<std::uint16_t>((down | up) & occupied);
}

} // namespace

void Field::initProc(const int width, const int height)
{
    reset(width, height);
}

void Field::reset(const int newWidth, const int newHeight)
{
    width = std::clamp(newWidth, 1, MaxWidth);
    height = std::clamp(newHeight, 1, MaxHeight);
    numbers_ = {};
    occupied_ = {};
    placed_ = {};
    handles_ = {};
    nextLine = {};
    sevenCountdown = SevenInterval;
    clearStatistics();
    generator.init();
}

void Field::clearStatistics()
{
    shaveCount = shaveSum = shaveSevenCount = 0;
    fallCount = fallSum = fallSevenCount = 0;
}

bool Field::contains(const int column, const int row) const
{
    return column >= 0 && column < width && row < height;
}

Field::BlockData Field::get(const int column, const int row) const
{
    if (!contains(column, row)) {
        return {-1, nullptr};
    }
    if (row < 0) {
        return nextLine[column];
    }
    return {cell(column, row), handles_[column][row]};
}

bool Field::set(const int column, const int row, const int number, const BlockHandle handle)
{
    if (!contains(column, row) || !isBlockNumber(number)) {
        return false;
    }
    store(column, row, number, handle);
    return true;
}

void Field::store(const int column, const int row, const int number, const BlockHandle handle)
{
    if (row < 0) {
        nextLine[column] = {number, handle};
        return;
    }
    numbers_[column * MaxHeight + row] = static_cast<std::int8_t>(number);
    handles_[column][row] = handle;
    const auto bit = static_cast<std::uint16_t>(1u << row);
    if (number >= 1) {
        occupied_[column] = static_cast<std::uint16_t>(occupied_[column] | bit);
        placed_[column] = static_cast<std::uint16_t>(placed_[column] | bit);
    } else {
        occupied_[column] = static_cast<std::uint16_t>(occupied_[column] & ~bit);
    }
}

int Field::numberAt(const int column, const int row) const
{
    return get(column, row).number;
}

// -1 for an empty column, and for a column outside the board.
int Field::lowestRow(const int column) const
{
    if (column < 0 || column >= width || occupied_[column] == 0) {
        return -1;
    }
    int row = 0;
    while ((occupied_[column] >> (row + 1)) != 0) {
        ++row;
    }
    return row;
}

int Field::getShotPosY(const int column) const
{
    // Nothing can land in a column outside the board: report it as full.
    if (column < 0 || column >= width) {
        return height;
    }
    return lowestRow(column) + 1;
}

bool Field::shot(const int column, const int number, const BlockHandle handle)
{
    const int row = getShotPosY(column);
    if (row >= height || !isBlockNumber(number)) {
        return false;
    }
    store(column, row, number, handle);
    return true;
}

Field::BlockData Field::getBlock(const int column) const
{
    const int row = lowestRow(column);
    return row < 0 ? BlockData{} : get(column, row);
}

Field::BlockData Field::delBlock(const int column)
{
    const int row = lowestRow(column);
    if (row < 0) {
        return {};
    }
    const BlockData block = get(column, row);
    store(column, row, 0, nullptr);
    return block;
}

RemovedBlock Field::take(const int column, const int row)
{
    const BlockData block = get(column, row);
    store(column, row, 0, nullptr);
    return {column, row, block.number, block.handle};
}

// ---------------------------------------------------------------- erasing

// Every run is found on the unchanged grid before anything leaves, so runs that
// overlap or cross are all erased in the same pass.
Field::ColumnMasks Field::markRuns() const
{
    ColumnMasks marks{};
    unsigned placedRows = 0;
    for (int column = 0; column < width; ++column) {
        if (placed_[column] != 0) {
            marks[column] = markLine(&numbers_[column * MaxHeight], height, 1);
            placedRows |= placed_[column];
        }
    }
    for (int row = 0; placedRows >> row != 0; ++row) {
        if (!hasRow(static_cast<std::uint16_t>(placedRows), row)) {
            continue;
        }
        const std::uint16_t across = markLine(&numbers_[row], width, MaxHeight);
        for (int column = 0; column < width; ++column) {
            if (hasRow(across, column)) {
                addRow(marks[column], row);
            }
        }
    }
    return marks;
}

RemovedBlockList Field::blkShave()
{
    shaveCount = shaveSum = shaveSevenCount = 0;
    const ColumnMasks marks = markRuns();
    placed_ = {};

    RemovedBlockList removed;
    for (int column = 0; column < width; ++column) {
        for (int row = 0; marks[column] >> row != 0; ++row) {
            if (hasRow(marks[column], row)) {
                const RemovedBlock block = take(column, row);
                removed.push_back(block);
                countRemoved(shaveCount, shaveSum, shaveSevenCount, block.number);
            }
        }
    }
    return removed;
}

// ---------------------------------------------------------------- dropping

// Grows the set of blocks linked to row 0 until it stops growing: each pass fills
// every column through its occupied cells and then reaches across to the blocks
// beside it. Only edges count: a block touching the rest at a corner only is not
// linked.
Field::ColumnMasks Field::unlinkedBlocks() const
{
    ColumnMasks linked{};
    for (int column = 0; column < width; ++column) {
        linked[column] = fillColumn(occupied_[column] & 1u, occupied_[column]);
    }
    for (bool grew = true; grew;) {
        grew = false;
        for (int column = 0; column < width; ++column) {
            unsigned beside = 0;
            if (column > 0) {
                beside |= linked[column - 1];
            }
            if (column + 1 < width) {
                beside |= linked[column + 1];
            }
            const unsigned reached = linked[column] | (beside & occupied_[column]);
            if (reached != linked[column]) {
                linked[column] = fillColumn(reached, occupied_[column]);
                grew = true;
            }
        }
    }
    ColumnMasks unlinked{};
    for (int column = 0; column < width; ++column) {
        unlinked[column] = static_cast<std::uint16_t>(occupied_[column] & ~linked[column]);
    }
    return unlinked;
}

RemovedBlockList Field::blkFall()
{
    fallCount = fallSum = fallSevenCount = 0;
    const ColumnMasks unlinked = unlinkedBlocks();

    RemovedBlockList removed;
    unsigned anyColumn = 0;
    for (int column = 0; column < width; ++column) {
        anyColumn |= unlinked[column];
    }
    for (int row = height - 1; row >= 0 && anyColumn != 0; --row) {
        for (int column = 0; column < width; ++column) {
            if (hasRow(unlinked[column], row)) {
                const RemovedBlock block = take(column, row);
                removed.push_back(block);
                countRemoved(fallCount, fallSum, fallSevenCount, block.number);
            }
        }
    }
    return removed;
}

// ---------------------------------------------------------------- new line

Field::NewLineReport Field::newLine()
{
    shiftDown();
    NewLineReport report{};
    for (int column = 0; column < width; ++column) {
        generator.srand();
        report[column] = fillNextLine(column);
    }
    return report;
}

// Whatever the bottom row held is overwritten; the caller disposes of its sprite first.
void Field::shiftDown()
{
    const auto rowsInUse = static_cast<std::uint16_t>((1u << height) - 1);
    for (int column = 0; column < width; ++column) {
        std::int8_t* const cells = &numbers_[column * MaxHeight];
        std::copy_backward(cells, cells + height - 1, cells + height);
        std::copy_backward(handles_[column].begin(), handles_[column].begin() + height - 1,
                           handles_[column].begin() + height);
        occupied_[column] = static_cast<std::uint16_t>((occupied_[column] << 1) & rowsInUse);
        placed_[column] = static_cast<std::uint16_t>((placed_[column] << 1) & rowsInUse);
        store(column, 0, nextLine[column].number, nextLine[column].handle);
        nextLine[column] = {};
    }
}

Field::NextLineChoice Field::fillNextLine(const int column)
{
    NextLineChoice choice;
    int number = 0;
    for (int attempt = 0; attempt < AttemptsPerEntry; ++attempt) {
        if (attempt == 0) {
            number = sevenCountdown <= 0 ? Seven : generator.get();
        } else {
            if (number != Seven) {
                generator.unget(number);
            }
            number = generator.get();
        }
        nextLine[column] = {number, nullptr};
        choice.attempts[attempt] = static_cast<std::int8_t>(number);
        choice.attemptCount = attempt + 1;
        if (!rejects(column, number)) {
            if (number == Seven) {
                sevenCountdown = SevenInterval;
            } else if (sevenCountdown > 0) {
                --sevenCountdown;
            }
            return choice;
        }
    }
    // Six rejections: a 7 goes in untested, and the last number is not given back.
    nextLine[column] = {Seven, nullptr};
    sevenCountdown = SevenInterval;
    choice.fallback = true;
    return choice;
}

// The rules a new entry must pass, in the order they are tried.
bool Field::rejects(const int column, const int number) const
{
    const bool seven = number == Seven;
    const int below = numberAt(column, 0);
    if (!seven && number == below) {
        return true;
    }
    if (column >= 1 && !seven && number == nextLine[column - 1].number) {
        return true;
    }
    if (column >= 2 && number == numberAt(column - 1, 0) && number == numberAt(column - 2, 1)) {
        return true;
    }
    if (column + 2 < width && number == numberAt(column + 1, 0) && number == numberAt(column + 2, 1)) {
        return true;
    }
    if (leftSumIsSeven(column, number) || downwardSumIsSeven(column, number)) {
        return true;
    }
    // A third 7 in a row is never generated, along the line or down the column.
    return seven && ((column >= 2 && nextLine[column - 1].number == Seven && nextLine[column - 2].number == Seven) ||
                     (below == Seven && numberAt(column, 1) == Seven));
}

// The entry alone is never tested, so a 7 passes.
bool Field::leftSumIsSeven(const int column, const int number) const
{
    int sum = number;
    for (int k = column - 1; k >= 0; --k) {
        sum += nextLine[k].number;
        if (sum > Seven) {
            return false;
        }
        if (sum == Seven) {
            return true;
        }
    }
    return false;
}

// The test comes before the stop at an empty cell, so a 7 over an empty top cell
// is rejected.
bool Field::downwardSumIsSeven(const int column, const int number) const
{
    int sum = number;
    for (int row = 0; row < height; ++row) {
        const int below = cell(column, row);
        sum += below;
        if (sum > Seven) {
            return false;
        }
        if (sum == Seven) {
            return true;
        }
        if (below == 0) {
            return false;
        }
    }
    return false;
}

// ---------------------------------------------------------------- power, end

// Ties go to the larger number; 1 is never counted, and 7 is the target only when
// no block of 2 to 6 is left.
int Field::powerTarget() const
{
    std::array<int, Seven + 1> counts{};
    for (int column = 0; column < width; ++column) {
        for (int row = 0; row < height; ++row) {
            ++counts[cell(column, row)];
        }
    }
    int target = Seven;
    int targetCount = 0;
    for (int number = 2; number <= 6; ++number) {
        if (counts[number] > 0 && counts[number] >= targetCount) {
            target = number;
            targetCount = counts[number];
        }
    }
    return target;
}

RemovedBlockList Field::powerEffect()
{
    const int target = powerTarget();
    RemovedBlockList removed;
    for (int column = 0; column < width; ++column) {
        for (int row = 0; row < height; ++row) {
            if (cell(column, row) == target) {
                removed.push_back(take(column, row));
            }
        }
    }
    return removed;
}

bool Field::loseChk() const
{
    for (int column = 0; column < width; ++column) {
        if (hasRow(occupied_[column], height - 1)) {
            return true;
        }
    }
    return false;
}

RemovedBlockList Field::lose()
{
    RemovedBlockList removed;
    for (int row = height - 1; row >= NextLineRow; --row) {
        for (int column = 0; column < width; ++column) {
            if (numberAt(column, row) >= 1) {
                removed.push_back(take(column, row));
            }
        }
    }
    return removed;
}

int Field::bottomLine() const
{
    unsigned anyColumn = 0;
    for (int column = 0; column < width; ++column) {
        anyColumn |= occupied_[column];
    }
    for (int row = 0; row < height; ++row) {
        if (!hasRow(static_cast<std::uint16_t>(anyColumn), row)) {
            return row;
        }
    }
    return -1;
}
