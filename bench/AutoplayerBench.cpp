#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <vector>

#include "CrowdedField.h"
#include "rules/BlockBox.h"
#include "rules/Korvax2nd.h"
#include "rules/PlayerBlock.h"

namespace {

using Zemlo::Korvax2nd;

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

// Each iteration is one frame of the autoplayer on a live board it never changes;
// the planner restarts on the next board every FramesPerBoard frames. The worst
// and the median frame are what the frame budget cares about.
void AutoplayerFrame(benchmark::State& state, const Korvax2nd::AiMode mode, const int budget)
{
    const std::vector<Board> boards = crowdedBoards();
    std::vector<double> frameMicroseconds;
    Korvax2nd ai;
    std::size_t board = 0;
    int frame = 0;
    for (auto _ : state) {
        if (frame == 0) {
            ai.Init(mode, budget);
        }
        const Board& live = boards[board];
        const auto start = std::chrono::steady_clock::now();
        benchmark::DoNotOptimize(ai.AutoPadd(live.field, live.box, live.player));
        const auto stop = std::chrono::steady_clock::now();
        frameMicroseconds.push_back(std::chrono::duration<double, std::micro>(stop - start).count());
        if (++frame == FramesPerBoard) {
            frame = 0;
            board = (board + 1) % boards.size();
        }
    }
    std::sort(frameMicroseconds.begin(), frameMicroseconds.end());
    state.counters["worst_us"] = frameMicroseconds.back();
    state.counters["median_us"] = frameMicroseconds[frameMicroseconds.size() / 2];
    state.counters["p99_us"] = frameMicroseconds[frameMicroseconds.size() * 99 / 100];
}

BENCHMARK_CAPTURE(AutoplayerFrame, Single_1, Korvax2nd::AiMode::Single, 1);
BENCHMARK_CAPTURE(AutoplayerFrame, LookAhead_1, Korvax2nd::AiMode::LookAhead, 1);
BENCHMARK_CAPTURE(AutoplayerFrame, LookAhead_7, Korvax2nd::AiMode::LookAhead, 7);

} // namespace
