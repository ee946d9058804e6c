#pragma once

#include <functional>

#include "ads/sdk/HouseAdsScreen.h"
#include "platform/scene/Node.h"
#include "platform/scene/RefCounted.h"

// Draws what the SDK has put on its screen, on the main thread. The stage runs
// outside every scene, so the engine's scheduler updates it each frame whichever
// scene is showing; each frame it reads the screen and keeps the banner strip and
// the interstitial card in the director's overlay, above every scene and every
// transition: a fade does not dim them and a scene change does not move them. They
// are rebuilt only when the ad or the game's language changes.
class HouseAdsStage : public engine::Node {
public:
    // Places in the overlay: the card lies above the banner strip whichever was
    // built last.
    static constexpr int AdZOrder = 1 << 30;
    static constexpr int CardZOrder = AdZOrder + 1;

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
    void place(Slot& slot, engine::Node& overlay, int zOrder, long long key, const Build& build);
    static void clear(Slot& slot);
    // The card of the interstitial loaded, made before it opens, out of the tree.
    void prepare(const HouseAdsScreen::Interstitial& interstitial);
    engine::Node* openCard(int creative);
    void dropPrepared();

    HouseAdsScreen* screen_ = nullptr;
    std::function<void()> beforeEachFrame_;
    Slot banner_;
    Slot card_;
    // Its labels are rendered ahead while the card waits (Director::renderAheadOf),
    // so that the frame the card opens in does not render them all at once.
    Slot prepared_;
};
