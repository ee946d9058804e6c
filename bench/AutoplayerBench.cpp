#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <limits>
#include <vector>

#include "CrowdedField.h"
#include "rules/BlockBox.h"
#include "rules/Korvax2nd.h"
#include "rules/PlayerBlock.h"

namespace {

using Zemlo::Korvax2nd;
using Clock = std::chrono::steady_clock;

constexpr int FramesPerBoard = 300;
constexpr std::uint32_t BoardSeeds[] = {11, 22, 33, 44, 55, 66, 77, 88};

struct Board {
    Field field;
    BlockBox box;
    PlayerBlock player;
};

// Crowded boards late in a game; every other one with a block already caught.
std::vector<Board> crowdedBoards()
{
    std::vector<Board> boards;
    for (const std::uint32_t seed : BoardSeeds) {
        Board board{crowdedField(seed), {}, {}};
        board.box.initProc(3);
        if (boards.size() % 2 == 1) {
            board.box.add(static_cast<int>(seed % 6) + 1, nullptr);
        }
        board.player.initProc(7, 11, 3, 10);
        board.player.number = board.box.get(0).number;
        boards.push_back(board);
    }
    return boards;
}

double microsecondsSince(const Clock::time_point start)
{
    return std::chrono::duration<double, std::micro>(Clock::now() - start).count();
}

// One iteration plays FramesPerBoard frames of a fresh autoplayer on each crowded
// board (which it never changes), so every iteration runs the same frames. Each
// frame keeps its fastest time over the iterations, which takes out the moments
// the machine was busy elsewhere; the worst and the median of those are what the
// frame budget cares about.
void AutoplayerFrame(benchmark::State& state, const Korvax2nd::AiMode mode, const int budget)
{
    const std::vector<Board> boards = crowdedBoards();
    std::vector<double> fastest(boards.size() * FramesPerBoard, std::numeric_limits<double>::max());
    for (auto _ : state) {
        std::size_t frame = 0;
        for (const Board& live : boards) {
            Korvax2nd ai;
            ai.Init(mode, budget);
            for (int n = 0; n < FramesPerBoard; ++n, ++frame) {
                const Clock::time_point start = Clock::now();
                benchmark::DoNotOptimize(ai.AutoPadd(live.field, live.box, live.player));
                fastest[frame] = std::min(fastest[frame], microsecondsSince(start));
            }
        }
    }
    std::sort(fastest.begin(), fastest.end());
    state.counters["worst_us"] = fastest.back();
    state.counters["median_us"] = fastest[fastest.size() / 2];
    state.counters["frames"] = static_cast<double>(fastest.size());
}

BENCHMARK_CAPTURE(AutoplayerFrame, Single_1, Korvax2nd::AiMode::Single, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AutoplayerFrame, LookAhead_1, Korvax2nd::AiMode::LookAhead, 1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(AutoplayerFrame, LookAhead_7, Korvax2nd::AiMode::LookAhead, 7)->Unit(benchmark::kMillisecond);

// The most one LookAhead trial can cost: one that removes something, and so
// scores all 49 of its follow-ups. A budget of 7 runs at most seven of these in a
// frame, which bounds the worst frame whatever the board.
void LookAheadScoringTrial(benchmark::State& state)
{
    const Field live = crowdedField(11);
    Korvax2nd ai;
    ai.Init(Korvax2nd::AiMode::LookAhead, 7);
    int catchColumn = 0;
    int shotColumn = 0;
    while (catchColumn < 7 && ai.AutoCatchSchRecursive(live, catchColumn, shotColumn, 0, 1) == 0) {
        shotColumn = (shotColumn + 1) % 7;
        catchColumn += shotColumn == 0 ? 1 : 0;
    }
    const Clock::time_point start = Clock::now();
    for (auto _ : state) {
        benchmark::DoNotOptimize(ai.AutoCatchSchRecursive(live, catchColumn, shotColumn, 1, 1));
    }
    state.counters["budget7_frame_us"] = 7 * microsecondsSince(start) / static_cast<double>(state.iterations());
}
BENCHMARK(LookAheadScoringTrial)->Unit(benchmark::kMicrosecond);

} // namespace
