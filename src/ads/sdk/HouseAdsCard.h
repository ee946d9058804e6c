#pragma once

#include "ads/sdk/HouseAdsScreen.h"
#include "platform/scene/Node.h"
#include "platform/scene/RefCounted.h"
#include "platform/base/Vec2.h"

// The house interstitial as drawn: a veil over the whole visible area and a card
// the player closes with its × or its close button. While it is up it takes every
// touch and the keyboard focus, so nothing under it reacts.
class HouseAdsCard : public engine::Node {
public:
    static HouseAdsCard* create(HouseAdsScreen* screen, int creative);

    bool init(HouseAdsScreen* screen, int creative);

protected:
    HouseAdsCard() = default;
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    void drawPanel(int creative);
    void addCloseButton(engine::Node* pill, const engine::Vec2& at);
    void drawBlocks(const engine::Vec2& centre);
    void listen();
    bool closes(const engine::Vec2& at) const;

    HouseAdsScreen* screen_ = nullptr;
    engine::Node* face_ = nullptr;
    engine::Node* closeCross_ = nullptr;
    engine::Node* closeButton_ = nullptr;
};
