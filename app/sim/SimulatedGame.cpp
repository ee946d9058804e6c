#include "SimulatedGame.h"

#include <algorithm>
#include <chrono>

#include "condition/GlobalControlData.h"
#include "records/GameSetting.h"
#include "platform/host/Director.h"
#include "platform/host/HeadlessRunner.h"
#include "platform/host/QuitSignals.h"
#include "play/GameMainScene.h"

namespace {
using Clock = std::chrono::steady_clock;
}

// The scene takes the running one's place at the next frame, the way game
// selection hands over (the previous game's scene goes with it). Its game is not
// kept as it goes: a soak's games would otherwise be thousands of synced writes a
// second, and a snapshot left behind would offer a player an autoplayed game.
GameMainScene* SimulatedGame::enter()
{
    GameMainScene* scene =
        GameMainScene::create({GlobalControlData::gameCondition, false, GameSetting::operationMode, false});
    engine::Director::getInstance().runScene(scene);
    return scene;
}

bool SimulatedGame::finished(const GameMainScene& scene)
{
    const GamePhase phase = scene.session().phase;
    return phase == GamePhase::Over || phase == GamePhase::Result;
}

SimulatedGame::Outcome SimulatedGame::play(engine::HeadlessRunner& runner)
{
    Outcome outcome;
    GameMainScene* scene = enter();
    scene->retain();
    while (!finished(*scene) && outcome.frames < frameCap && !engine::QuitSignals::raised()) {
        const Clock::time_point start = Clock::now();
        runner.step();
        const std::chrono::duration<double> took = Clock::now() - start;
        outcome.worstFrameMicros = std::max(outcome.worstFrameMicros, took.count() * 1e6);
        ++outcome.frames;
    }
    outcome.capped = !finished(*scene);
    outcome.cleared = scene->session().phase == GamePhase::Result;
    outcome.stored = !outcome.capped && scene->recordsSaved();
    outcome.record = scene->session().playData;
    outcome.replay = scene->replay();
    scene->release();
    return outcome;
}
