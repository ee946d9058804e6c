#pragma once

// A game scene running on the headless engine with a store of its own: frames of
// 1/60 s, input injected in design coordinates, the game read from the scene. The
// scene is handed its start (condition, resume, control scheme) as the game
// selection hands it; no global is set for it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "platform/host/Director.h"
#include "platform/host/HeadlessRunner.h"
#include "platform/store/KeyValueStore.h"
#include "play/GameMainScene.h"
#include "records/GameSetting.h"
#include "rules/SeedSource.h"

class SceneFixture : public ::testing::Test {
protected:
    static GameCondition endlessEasy()
    {
        return GameCondition{GameMode::ENDLESS, GameDifficulty::EASY, ConditionType::NONE, 0, ConditionType::NONE, 0};
    }

    static GameCondition standardEasy()
    {
        return GameCondition{GameMode::STANDARD, GameDifficulty::EASY, ConditionType::REACH_LINES, 100,
                             ConditionType::NONE, 0};
    }

    void SetUp() override
    {
        char pattern[] = "/tmp/quillamo-scene-XXXXXX";
        dataDir = mkdtemp(pattern);
        engine::KeyValueStore::setDirectory(dataDir);
        SeedSource::fix(4242);
        runner = std::make_unique<engine::HeadlessRunner>();
    }

    void TearDown() override
    {
        runner.reset();
        engine::KeyValueStore::getInstance().close();
        std::filesystem::remove_all(dataDir);
    }

    // A scene as the game selection starts it: built, then entered (a later scene
    // of the same test takes the place of the running one at the next frame).
    GameMainScene* startScene()
    {
        scene = GameMainScene::create({condition, resume, operationMode, keepInPlay});
        engine::Director::getInstance().runScene(scene);
        return scene;
    }

    GameSession& game() { return scene->session(); }

    // Skips the start banner: the game is in its main phase on an empty board.
    void playOnEmptyBoard()
    {
        if (startScene() != engine::Director::getInstance().runningScene()) {
            step();
        }
        clearBoard();
        game().pendingScroll = game().scrollOffset = 0;
        game().linesPushed = game().field.bottomLine();
        scene->initGameMain();
        if (engine::Node* banner = scene->findChild("Ready")) {
            banner->removeFromParent();
        }
        runner->step();
    }

    // An empty field with a freshly dealt next line; the old blocks' sprites go too.
    void clearBoard()
    {
        Field& field = game().field;
        for (int column = 0; column < GameSession::columns; ++column) {
            for (int row = -1; row < GameSession::rows; ++row) {
                if (auto* sprite = static_cast<engine::Node*>(field.get(column, row).handle)) {
                    sprite->removeFromParent();
                }
            }
        }
        field.reset(GameSession::columns, GameSession::rows);
        field.newLine();
    }

    void step(int frames = 1) { runner->step(frames); }

    void pressKey(engine::Key key) { runner->pressKey(key); }

    // How the next startScene() starts its game.
    GameCondition condition = endlessEasy();
    bool resume = false;
    int operationMode = GameSetting::SWIPE;
    bool keepInPlay = true;

    std::string dataDir;
    std::unique_ptr<engine::HeadlessRunner> runner;
    GameMainScene* scene = nullptr;
};
