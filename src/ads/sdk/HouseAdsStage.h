#pragma once

#include <functional>

#include "ads/sdk/HouseAdsScreen.h"
#include "platform/Node.h"
#include "platform/RefCounted.h"

namespace engine {
class Scene;
}

// Draws what the SDK has put on its screen, on the main thread. The stage runs
// outside every scene, so the engine's scheduler updates it each frame whichever
// scene is showing; each frame it reads the screen and keeps the banner strip and
// the interstitial card in the running scene, above everything else, rebuilding
// them when the ad changes or another scene takes over.
class HouseAdsStage : public engine::Node {
public:
    // Above every layer and dialog the screens use.
    static constexpr int AdZOrder = 1 << 30;

    // Starts drawing the screen's ads (again, after the director was reset).
    // `beforeEachFrame` runs at the start of every frame's update, before the
    // screen is read (the frame clock of headless runs moves the ads there).
    static void install(HouseAdsScreen* screen, std::function<void()> beforeEachFrame = {});
    // Takes the ads off the running scene and stops.
    static void uninstall();

    void update(float seconds) override;

protected:
    HouseAdsStage() = default;
    ~HouseAdsStage() override;
    bool init(HouseAdsScreen* screen);
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    // One drawn ad: its node (retained) and the key of what it shows, 0 for nothing.
    struct Slot {
        engine::Node* node = nullptr;
        long long key = 0;
    };

    template <typename Build>
    void place(Slot& slot, engine::Scene* scene, long long key, const Build& build);
    static void clear(Slot& slot);

    HouseAdsScreen* screen = nullptr;
    std::function<void()> beforeEachFrame_;
    Slot banner;
    Slot card;
};
