#pragma once

#include "ads/sdk/HouseAdsScreen.h"
#include "platform/scene/Node.h"
#include "platform/scene/RefCounted.h"

// The house banner as drawn: full width of the visible area, its height the
// banner's aspect at that width (168.75 units for 320 × 50 at 1080), at the top or
// the bottom edge. It takes no touches: the screens keep the strip free.
class HouseAdsBannerStrip : public engine::Node {
public:
    static HouseAdsBannerStrip* create(const HouseAdsScreen::Banner& banner);

    bool init(const HouseAdsScreen::Banner& banner);

protected:
    HouseAdsBannerStrip() = default;
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    void drawIcon(const engine::Rgba& tileColor);
    void takeTouches();
};
