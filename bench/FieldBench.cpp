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
