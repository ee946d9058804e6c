#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>

#include "condition/GlobalControlData.h"
#include "platform/host/Director.h"
#include "platform/host/HeadlessRunner.h"
#include "platform/draw/Label.h"
#include "platform/scene/Scene.h"
#include "records/GameSetting.h"
#include "records/Language.h"
#include "records/SuspendData.h"
#include "rules/SeedSource.h"
#include "support/TempDataDir.h"
#include "ui/DialogButton.h"
#include "ui/TouchGuard.h"

// A menu screen on the headless engine with an empty store of its own: frames of
// 1/60 s, taps on buttons found by their captions, the back key.
class ScreenFixture : public TempDataDir {
protected:
    void SetUp() override
    {
        TempDataDir::SetUp();
        SeedSource::fix(7);
        GameSetting::operationMode = GameSetting::SWIPE;
        // The screens' tests read the captions in the game's own language unless
        // they switch; a launch in an English locale must not leak into the next.
        Language::set(Language::JA);
        GlobalControlData::gameCondition = GameCondition{};
        runner_ = std::make_unique<engine::HeadlessRunner>();
    }

    void TearDown() override
    {
        runner_.reset();
        TempDataDir::TearDown();
    }

    template <class T>
    T* start(T* scene)
    {
        engine::Director::getInstance().runScene(scene);
        runner_->step();
        return scene;
    }

    int presses = 0;

    // A suspended game of the mode the menus have chosen, stored, at a level no new
    // game starts at (suspendedLevel), so a resumed game shows.
    static constexpr int suspendedLevel = 7;
    static bool storeSnapshot()
    {
        SuspendData::State state;
        state.gameCondition = GlobalControlData::gameCondition;
        state.gameLevel = suspendedLevel;
        return SuspendData::Save(state);
    }

    engine::Scene* running() const { return engine::Director::getInstance().runningScene(); }

    void step(const int frames = 1) { runner_->step(frames); }

    // Taps the centre of a button and lets the frame after the tap run.
    void tap(const DialogButton* button)
    {
        runner_->tap(button->toWorld({0.0f, 0.0f}));
        runner_->step();
    }

    void tapAt(const engine::Vec2& at)
    {
        runner_->tap(at);
        runner_->step();
    }

    // A double click: the second tap begins three frames after the first.
    void doubleTap(const engine::Vec2& at)
    {
        tapAt(at);
        step();
        tapAt(at);
    }

    // Waits as a player does for a menu or dialog that has just appeared.
    void waitForTheGuard() { step(TouchGuard::GuardFrames); }

    // The buttons under `root` captioned `captions` count their presses instead of acting.
    void countPresses(engine::Node* root, std::initializer_list<const char*> captions)
    {
        for (const char* caption : captions) {
            DialogButton* button = findButton(root, caption);
            ASSERT_NE(button, nullptr) << caption;
            button->setCallback([this](engine::Node*) { ++presses; });
        }
    }

    void press(const engine::Key key)
    {
        runner_->pressKey(key);
        runner_->step();
    }

    void pressBack() { press(engine::Key::Back); }

    // The first button under `root` (at any depth) captioned `caption`.
    static DialogButton* findButton(engine::Node* root, const std::string& caption)
    {
        if (auto* button = dynamic_cast<DialogButton*>(root)) {
            const auto* title = button->normalImage()->findChild<engine::Label>("title_text");
            if (title && title->text() == caption) {
                return button;
            }
        }
        for (engine::Node* child : root->children()) {
            if (DialogButton* found = findButton(child, caption)) {
                return found;
            }
        }
        return nullptr;
    }

    // For input a test times itself (a key held over a touch).
    engine::HeadlessRunner& runner() { return *runner_; }

    static std::string textOf(const engine::Node* node)
    {
        const auto* label = dynamic_cast<const engine::Label*>(node);
        return label ? label->text() : std::string("<no label>");
    }

private:
    std::unique_ptr<engine::HeadlessRunner> runner_;
};
