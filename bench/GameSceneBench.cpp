// One frame of a running game with a crowded board: the game's logic alone, the
// scene's frame on the headless engine without drawing, and with drawing.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

#include "CrowdedField.h"
#include "condition/DebugSetting.h"
#include "condition/GlobalControlData.h"
#include "platform/host/Director.h"
#include "platform/input/EventDispatcher.h"
#include "platform/host/HeadlessRunner.h"
#include "platform/store/KeyValueStore.h"
#include "play/GameMainScene.h"
#include "play/GameSession.h"
#include "play/PlayerControls.h"
#include "records/GameSetting.h"
#include "records/SuspendData.h"
#include "rules/SeedSource.h"

namespace {

void startEndlessGame(GameSession& session)
{
    SeedSource::fix(31);
    GlobalControlData::gameCondition =
        GameCondition{GameMode::ENDLESS, GameDifficulty::EASY, ConditionType::NONE, 0, ConditionType::NONE, 0};
    session.initProc();
    session.startNewGame(GlobalControlData::gameCondition);
    session.finishStart();
}

// The player catches the lowest block of the middle column and shoots it back,
// one action a frame: every frame moves blocks between the board and the box.
// The line timer is held off, so the crowded board never overflows mid-run.
void playerAction(GameSession& session, bool& catching)
{
    session.lineWait = 1000;
    if (catching) {
        session.catchBlock();
    } else {
        session.shoot();
    }
    catching = !catching;
}

// An endless game in play on a crowded board, nothing left to scroll in; returns the
// board so a frame loop can lay it again when the game has used it up.
Field playOnCrowdedBoard(GameSession& session)
{
    startEndlessGame(session);
    const Field board = crowdedField(7);
    session.field = board;
    session.pendingScroll = 0;
    session.phase = GamePhase::Main;
    return board;
}

void GameFrameLogic(benchmark::State& state)
{
    GameSession session;
    const Field board = playOnCrowdedBoard(session);
    PlayerControls controls;
    controls.init();
    bool catching = true;
    int frames = 0;
    for (auto _ : state) {
        session.beginFrame();
        if (session.judgeEnd() != GameSession::Ending::None || ++frames % 600 == 0) {
            session.field = board; // a fresh crowded board when this one is used up
        }
        session.play(controls.command(session, PlayerControls::swipeMode, 1.0f / 60.0f));
        playerAction(session, catching);
        session.resolve();
        benchmark::DoNotOptimize(session.score.points);
    }
}
BENCHMARK(GameFrameLogic);

// The same frame with the autoplayer at its most thorough setting (LookAhead, a
// budget of 7 trials a frame) choosing the player's action.
void GameFrameLogicAutoplayer(benchmark::State& state)
{
    GameSession session;
    const Field board = playOnCrowdedBoard(session);
    DebugSetting::autoPlayMode = 2;
    session.initAutoPlayer();
    for (auto _ : state) {
        session.beginFrame();
        session.lineWait = 1000;
        if (session.judgeEnd() != GameSession::Ending::None) {
            session.field = board;
        }
        session.play(session.autoCommand());
        session.resolve();
        benchmark::DoNotOptimize(session.score.points);
    }
    DebugSetting::autoPlayMode = 0;
}
BENCHMARK(GameFrameLogicAutoplayer);

// The whole scene: frame update, refreshers, sprites, actions. The player works
// the keyboard, Z and X in turn, every fourth frame (a brisk player's pace; each
// catch or shot remakes the player's and the eight guides' sprites).
class SceneBench {
public:
    SceneBench()
    {
        const auto dir = std::filesystem::temp_directory_path() / "quillamo-bench";
        std::filesystem::create_directories(dir);
        engine::KeyValueStore::setDirectory(dir.string());
        GameSetting::operationMode = GameSetting::SWIPE;
        board = crowdedField(7);
        newScene(true);
    }

    // Drawn: what changed (as a window draws), or the whole frame every time.
    enum class Drawing { None, Changed, Whole };

    void frame(Drawing drawing)
    {
        engine::EventDispatcher& events = engine::Director::getInstance().events();
        const bool acting = ++frames % 4 == 0;
        const engine::Key key = catching ? engine::Key::Z : engine::Key::X;
        scene->session().lineWait = 1000;
        if (acting) {
            catching = !catching;
            events.keyDown(key);
        }
        engine::Director::getInstance().runFrame(engine::HeadlessRunner::FrameSeconds, drawing == Drawing::Changed);
        if (drawing == Drawing::Whole) {
            engine::Director::getInstance().redrawFrame();
        }
        if (acting) {
            events.keyUp(key);
        }
        if (scene->session().phase != GamePhase::Main) {
            newScene(false);
        }
    }

    // The write the game makes to keep the game in play: one synced commit.
    bool keepSnapshot() const { return SuspendData::Save(scene->session().snapshot()); }

private:
    // A game that ended comes back with a crowded board; its sprites go with the old scene.
    void newScene(bool first)
    {
        GameSession probe;
        startEndlessGame(probe);
        scene = GameMainScene::create({GlobalControlData::gameCondition, false, GameSetting::SWIPE});
        if (first) {
            engine::Director::getInstance().runScene(scene);
        } else {
            engine::Director::getInstance().replaceScene(scene);
        }
        GameSession& game = scene->session();
        game.field = board;
        game.pendingScroll = game.scrollOffset = 0;
        scene->initGameMain();
        runner.step(2);
    }

    engine::HeadlessRunner runner;
    GameMainScene* scene = nullptr;
    Field board;
    bool catching = true;
    int frames = 0;
};

void GameSceneFrame(benchmark::State& state)
{
    SceneBench bench;
    for (auto _ : state) {
        bench.frame(SceneBench::Drawing::None);
    }
}
BENCHMARK(GameSceneFrame);

// Drawn where it changed, as in a window.
void GameSceneFrameDrawn(benchmark::State& state)
{
    SceneBench bench;
    for (auto _ : state) {
        bench.frame(SceneBench::Drawing::Changed);
    }
}
BENCHMARK(GameSceneFrameDrawn);

// A drawn frame that also writes the snapshot of the game in play, as a frame does
// every five seconds of play and after every new line: the store's synced commit
// into a file on the disk (the system's temporary folder), on the frame. Timed frame
// by frame, for the frame budget's p99 and the worst frame.
void GameSceneFrameWithSnapshot(benchmark::State& state)
{
    using Clock = std::chrono::steady_clock;
    SceneBench bench;
    std::vector<double> millis;
    bool kept = true;
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        bench.frame(SceneBench::Drawing::Changed);
        kept = bench.keepSnapshot() && kept;
        millis.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    }
    if (!kept) {
        state.SkipWithError("the snapshot could not be written");
        return;
    }
    std::sort(millis.begin(), millis.end());
    const auto at = [&millis](double share) { return millis[static_cast<std::size_t>(share * (millis.size() - 1))]; };
    state.counters["median_ms"] = at(0.5);
    state.counters["p99_ms"] = at(0.99);
    state.counters["worst_ms"] = millis.back();
}
BENCHMARK(GameSceneFrameWithSnapshot)->Iterations(600)->Unit(benchmark::kMillisecond);

// Drawn whole every frame: what a frame costs when all of it must be drawn.
void GameSceneFrameDrawnWhole(benchmark::State& state)
{
    SceneBench bench;
    for (auto _ : state) {
        bench.frame(SceneBench::Drawing::Whole);
    }
}
BENCHMARK(GameSceneFrameDrawnWhole);

} // namespace
