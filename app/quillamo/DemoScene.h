#pragma once

#include "platform/Scene.h"

namespace engine {
class Label;
class RadialProgress;
}

// TEMPORARY (see DemoApp): one screen that exercises the engine layer: images,
// frames, a nine-slice panel, TTF and system-font labels, dots, a gradient, a radial
// progress, actions, a menu button and the back key.
class DemoScene : public engine::Scene {
public:
    static DemoScene* create();

protected:
    DemoScene() = default;
    bool init() override;
    void update(float seconds) override;
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    void addBackground();
    void addBlocks();
    void addPanel();
    void addProgress();
    void addButton();
    void addBackKey();
    void onTapped();

    engine::Label* counter_ = nullptr;
    engine::RadialProgress* progress_ = nullptr;
    float percent_ = 0.0f;
    int taps_ = 0;
};
