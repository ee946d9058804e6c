#include <benchmark/benchmark.h>

#include "CrowdedField.h"
#include "rules/Field.h"

namespace {

int blockCount(const Field& field)
{
    int count = 0;
    for (int column = 0; column < field.getWidth(); ++column) {
        for (int row = 0; row < field.getHeight(); ++row) {
            count += field.get(column, row).number > 0;
        }
    }
    return count;
}

// What one trial of the autoplayer costs at least: a private copy, then the erase
// and the drop passes over the whole board.
void FieldCopyShaveFall(benchmark::State& state)
{
    const Field live = crowdedField(2026);
    for (auto _ : state) {
        Field copy = live;
        benchmark::DoNotOptimize(copy.blkShave());
        benchmark::DoNotOptimize(copy.blkFall());
        benchmark::ClobberMemory();
    }
    state.counters["blocks"] = blockCount(live);
}
BENCHMARK(FieldCopyShaveFall);

// The same on a board whose every block was just placed, as after a resumed game,
// so that the erase pass has to look along every row and column.
void FieldCopyShaveFallWholeBoard(benchmark::State& state)
{
    const Field settled = crowdedField(2026);
    Field live;
    live.initProc(7, 11);
    for (int column = 0; column < 7; ++column) {
        for (int row = -1; row < 11; ++row) {
            live.set(column, row, settled.get(column, row).number, nullptr);
        }
    }
    for (auto _ : state) {
        Field copy = live;
        benchmark::DoNotOptimize(copy.blkShave());
        benchmark::DoNotOptimize(copy.blkFall());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FieldCopyShaveFallWholeBoard);

// A trial move: a copy, a catch and a shot, then the erase and drop passes.
void FieldCopyShotShaveFall(benchmark::State& state)
{
    const Field live = crowdedField(2026);
    int column = 0;
    for (auto _ : state) {
        Field copy = live;
        const int number = copy.delBlock(column).number;
        copy.blkFall();
        copy.shot((column + 3) % 7, number, nullptr);
        benchmark::DoNotOptimize(copy.blkShave());
        benchmark::DoNotOptimize(copy.blkFall());
        benchmark::ClobberMemory();
        column = (column + 1) % 7;
    }
}
BENCHMARK(FieldCopyShotShaveFall);

void FieldCopy(benchmark::State& state)
{
    const Field live = crowdedField(2026);
    for (auto _ : state) {
        Field copy = live;
        benchmark::DoNotOptimize(copy);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FieldCopy);

void FieldNewLine(benchmark::State& state)
{
    // The bottom row falls off with every shift, so the board stays crowded.
    Field field = crowdedField(2026);
    for (auto _ : state) {
        benchmark::DoNotOptimize(field.newLine());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(FieldNewLine);

} // namespace
