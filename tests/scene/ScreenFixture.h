#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "NodeSearch.h"
#include "condition/GlobalControlData.h"
#include "platform/host/Director.h"
#include "platform/host/HeadlessRunner.h"
#include "platform/draw/Label.h"
#include "platform/draw/NineSliceSprite.h"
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

    // Frames drawn, as the window's are: the labels waiting to be shown are rendered
    // in their spare time.
    static void stepDrawn(const int frames)
    {
        for (int i = 0; i < frames; ++i) {
            engine::Director::getInstance().runFrame(engine::HeadlessRunner::FrameSeconds, true);
        }
    }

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

    // The texts of the labels under `root` not rendered yet. `root` must hold a
    // good few labels, or a tree without any would pass.
    static std::vector<std::string> labelsToRender(const engine::Node* root)
    {
        const std::vector<const engine::Label*> labels = nodesearch::allLabels(*root);
        std::vector<std::string> due;
        for (const engine::Label* const label : labels) {
            if (!label->upToDate()) {
                due.push_back(label->text());
            }
        }
        EXPECT_GT(labels.size(), 20U);
        return due;
    }

    // The scheme when the controls dialog is built ahead and when it opens: it must
    // show the one of its opening.
    struct SchemeCase {
        int builtWith;
        int openedWith;
    };
    static constexpr SchemeCase schemeCases[] = {
        {GameSetting::SWIPE, GameSetting::SWIPE},
        {GameSetting::SWIPE, GameSetting::TOUCH},
        {GameSetting::TOUCH, GameSetting::SWIPE},
    };

    // The controls dialog as a tap has just opened it: nothing left to render in
    // its first frame, the scheme `mode` shown, its guard up against the tap going on.
    static void expectControlsOpenedReady(const engine::Node* dialog, const int mode)
    {
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(labelsToRender(dialog), std::vector<std::string>{});
        const engine::Node* const frame = nodesearch::findFirst<engine::NineSliceSprite>(*dialog);
        ASSERT_NE(frame, nullptr);
        EXPECT_EQ(frame->findChild("swipe_layer")->isVisible(), mode == GameSetting::SWIPE);
        EXPECT_EQ(frame->findChild("touch_layer")->isVisible(), mode == GameSetting::TOUCH);
        const auto* const guard = dynamic_cast<const TouchGuard*>(dialog->findChild(TouchGuard::Name));
        ASSERT_NE(guard, nullptr);
        EXPECT_TRUE(guard->isGuarding());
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
