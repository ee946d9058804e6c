#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "platform/host/Director.h"
#include "platform/host/HeadlessRunner.h"
#include "platform/scene/Node.h"
#include "platform/scene/Scene.h"

// A running scene on the headless engine, stepped at dt = 1/60 like the game.
class StageFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        stage = engine::Scene::create();
        engine::Director::getInstance().runScene(stage);
        runner.step();
    }

    void stepSeconds(const double seconds) { runner.step(static_cast<int>(std::lround(seconds * 60.0))); }

    static int countChildren(const engine::Node& parent, const std::string& name)
    {
        int count = 0;
        for (const engine::Node* child : parent.children()) {
            count += child->name() == name ? 1 : 0;
        }
        return count;
    }

    // Where a child's centre lies relative to its parent's centre.
    static engine::Vec2 offsetFromParentCentre(const engine::Node& child)
    {
        const engine::Node& parent = *child.parent();
        return child.position() - engine::Vec2{parent.contentSize().width / 2.0f, parent.contentSize().height / 2.0f};
    }

    engine::HeadlessRunner runner;
    engine::Scene* stage = nullptr;
};
