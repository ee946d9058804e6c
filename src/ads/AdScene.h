#pragma once

#include <string>
#include <vector>

#include "platform/scene/RefCounted.h"
#include "platform/scene/Retained.h"
#include "platform/scene/Scene.h"

// The short screen between the title and the home screen: a progress circle that
// fills in 90 frames, then a cross-fade home. Building it switches the ads on, so
// no ad shows before the player has passed the title. It waits for nothing: the
// progress is a fixed animation, not the state of any ad.
class AdScene : public engine::Scene {
public:
    // Added each frame once the entry fade is over: 100 in 90 frames.
    static constexpr float ProgressStep = 1.1111112f;
    static constexpr float CrossFadeSeconds = 0.5f;
    // Home is built this many frames before the ring is full: the spare time of that
    // many frames renders its labels even on a busy machine.
    static constexpr int HomeAheadFrames = 12;

    static AdScene* create();
    // The picture files it draws, for the screen before to have read ahead.
    static std::vector<std::string> pictures();
    bool init() override;

    void onEntryTransitionDone() override;
    void update(float seconds) override;

    // -1 until the entry fade has finished, then 0 to 100.
    float progressValue() const { return progress_; }

protected:
    AdScene() = default;
    ~AdScene() override;
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    void addProgressCircle();
    void buildHome();
    void leave();

    float progress_ = -1.0f;
    bool leaving_ = false;
    engine::Retained<engine::Scene> home_;  // built before the ring is full, shown after it
};
