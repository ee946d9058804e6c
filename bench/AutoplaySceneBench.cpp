// The game scene's whole frame with the strongest autoplayer at the controls, logic
// alone (no drawing): every frame of real games from the start banner to the result
// screen, timed one by one. The frame budget cares about the worst of them; the
// frames of play (main phase throughout) are also shown apart from the few that
// change phase, such as the one that ends the game and writes its records.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "condition/DebugSetting.h"
#include "condition/GlobalControlData.h"
#include "records/GameSetting.h"
#include "platform/host/Director.h"
#include "platform/host/HeadlessRunner.h"
#include "platform/store/KeyValueStore.h"
#include "play/GameMainScene.h"
#include "rules/SeedSource.h"

namespace {

using Clock = std::chrono::steady_clock;

bool playing(const GameMainScene& scene)
{
    const GamePhase phase = scene.session().phase;
    return phase != GamePhase::Over && phase != GamePhase::Result;
}

struct FrameTimes {
    std::vector<double> all;
    std::vector<double> play;
};

// One standard game; the time of each of its frames is added to `micros`.
void timeOneGame(engine::HeadlessRunner& runner, FrameTimes& micros)
{
    GameMainScene* scene = GameMainScene::create({GlobalControlData::gameCondition, false, GameSetting::SWIPE});
    scene->retain();
    engine::Director::getInstance().replaceScene(scene);
    while (playing(*scene)) {
        const bool inPlay = scene->session().phase == GamePhase::Main;
        const Clock::time_point start = Clock::now();
        runner.step();
        const double took = std::chrono::duration<double, std::micro>(Clock::now() - start).count();
        micros.all.push_back(took);
        if (inPlay && scene->session().phase == GamePhase::Main) {
            micros.play.push_back(took);
        }
    }
    scene->release();
}

void AutoplaySceneFrame(benchmark::State& state)
{
    const auto dir = std::filesystem::temp_directory_path() / "quillamo-bench-autoplay";
    std::filesystem::create_directories(dir);
    engine::KeyValueStore::setDirectory(dir.string());
    SeedSource::fix(1);
    GlobalControlData::gameCondition =
        GameCondition{GameMode::STANDARD, GameDifficulty::NORMAL, ConditionType::REACH_LINES, 100, ConditionType::NONE, 0};
    DebugSetting::isAutoPlay = true;
    DebugSetting::autoPlayMode = 2;
    FrameTimes micros;
    {
        engine::HeadlessRunner runner;
        for (auto _ : state) {
            timeOneGame(runner, micros);
        }
    }
    DebugSetting::isAutoPlay = false;
    engine::KeyValueStore::getInstance().close();
    std::filesystem::remove_all(dir);

    for (std::vector<double>* times : {&micros.all, &micros.play}) {
        std::sort(times->begin(), times->end());
    }
    const std::vector<double>& play = micros.play;
    const auto at = [&play](double share) { return play[static_cast<std::size_t>(share * (play.size() - 1))]; };
    state.counters["frames"] = static_cast<double>(micros.all.size());
    state.counters["play_median_us"] = at(0.5);
    state.counters["play_p99_us"] = at(0.99);
    state.counters["play_worst_us"] = play.back();
    state.counters["worst_us"] = micros.all.back();
}
BENCHMARK(AutoplaySceneFrame)->Iterations(3)->Unit(benchmark::kMillisecond);

} // namespace
