// The game scene's whole frame with the strongest autoplayer at the controls, logic
// alone (no drawing): every frame of real games from the start banner to the result
// screen, timed one by one. The frame budget cares about the worst of them.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "platform/Director.h"
#include "platform/HeadlessRunner.h"
#include "platform/KeyValueStore.h"
#include "play/DebugSetting.h"
#include "play/GameMainScene.h"
#include "play/GlobalControlData.h"
#include "rules/SeedSource.h"

namespace {

using Clock = std::chrono::steady_clock;

bool playing(const GameMainScene& scene)
{
    const GamePhase phase = scene.session().phase;
    return phase != GamePhase::Over && phase != GamePhase::Result;
}

// One standard game; the time of each of its frames is appended to `micros`.
void timeOneGame(engine::HeadlessRunner& runner, std::vector<double>& micros)
{
    GlobalControlData::resumeFromSuspendData = false;
    GameMainScene* scene = GameMainScene::create();
    scene->retain();
    engine::Director::instance().replaceScene(scene);
    while (playing(*scene)) {
        const Clock::time_point start = Clock::now();
        runner.step();
        micros.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    }
    scene->release();
}

void AutoplaySceneFrame(benchmark::State& state)
{
    const auto dir = std::filesystem::temp_directory_path() / "quillamo-bench-autoplay";
    std::filesystem::create_directories(dir);
    KeyValueStore::setDirectory(dir.string());
    SeedSource::fix(1);
    GlobalControlData::gameCondition =
        GameCondition{GameMode::STANDARD, GameDifficulty::NORMAL, ConditionType::REACH_LINES, 100, ConditionType::NONE, 0};
    DebugSetting::isAutoPlay = true;
    DebugSetting::autoPlayMode = 2;
    std::vector<double> micros;
    {
        engine::HeadlessRunner runner;
        for (auto _ : state) {
            timeOneGame(runner, micros);
        }
    }
    DebugSetting::isAutoPlay = false;
    KeyValueStore::getInstance().close();
    std::filesystem::remove_all(dir);

    std::sort(micros.begin(), micros.end());
    const auto at = [&micros](double share) { return micros[static_cast<std::size_t>(share * (micros.size() - 1))]; };
    state.counters["frames"] = static_cast<double>(micros.size());
    state.counters["median_us"] = at(0.5);
    state.counters["p99_us"] = at(0.99);
    state.counters["p999_us"] = at(0.999);
    state.counters["worst_us"] = micros.back();
}
BENCHMARK(AutoplaySceneFrame)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
