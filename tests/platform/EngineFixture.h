#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/Engine.h"

// A headless engine with one running scene, for tests that step frames.
class EngineFixture : public ::testing::Test {
protected:
    explicit EngineFixture(const engine::Size& framePixels = {1080.0f, 1920.0f}) : runner(framePixels)
    {
        scene = engine::Scene::create();
        engine::Director::getInstance().runScene(scene);
    }

    // A texture of one colour, w × h pixels.
    static engine::Texture* solidTexture(int width, int height, const engine::Rgba& color)
    {
        engine::Image image(width, height);
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                image.setPixel(x, y, color);
            }
        }
        return engine::Texture::fromImage(image);
    }

    // A plain node placed with its lower-left corner at `origin`, `size` big.
    static engine::Node* box(const engine::Vec2& origin, const engine::Size& size)
    {
        engine::Node* node = engine::Node::create();
        node->setAnchor({0, 0});
        node->setPosition(origin);
        node->setContentSize(size);
        return node;
    }

    // Every key press ("+z") and release ("-z") that reaches the scene, in order.
    void recordKeys(std::vector<std::string>& heard)
    {
        engine::KeyListener* keys = engine::KeyListener::create();
        keys->onPressed = [&heard](engine::Key key) { heard.push_back("+" + std::string(engine::keyName(key))); };
        keys->onReleased = [&heard](engine::Key key) { heard.push_back("-" + std::string(engine::keyName(key))); };
        scene->addListener(keys);
    }

    engine::HeadlessRunner runner;
    engine::Scene* scene = nullptr;
};

// A node that counts its updates and tells when it dies.
class ProbeNode : public engine::Node {
public:
    static ProbeNode* create(std::function<void()> onDeath = {})
    {
        ProbeNode* node = engine::create<ProbeNode>();
        node->onDeath_ = std::move(onDeath);
        return node;
    }
    void update(float seconds) override
    {
        ++updates;
        elapsed += seconds;
    }
    ~ProbeNode() override
    {
        if (onDeath_) {
            onDeath_();
        }
    }

    int updates = 0;
    double elapsed = 0.0;

protected:
    ProbeNode() = default;
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    std::function<void()> onDeath_;
};
