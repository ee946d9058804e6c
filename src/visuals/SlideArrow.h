#pragma once

#include <string>
#include <vector>

#include "platform/scene/Node.h"

namespace engine {
class Action;
class Sprite;
}

// How far the player has charged the slide control; a full charge pulses. Its
// position is the centre of the 288 × 288 arrow.
class SlideArrow : public engine::Node {
public:
    static SlideArrow* create();
    // The picture files it draws, for the screen before to have read ahead.
    static std::vector<std::string> pictures();

    // 0 to 100; 0 hides the arrow.
    void setPercentage(float p);

    // The endless pulse of a full arrow, shared with the slide-limit arrow.
    static engine::Action* createFullPulse();

    const engine::Sprite* getBase() const { return base; }
    const engine::Sprite* getFill() const { return fill; }
    const engine::Sprite* getFull() const { return full; }

protected:
    SlideArrow() = default;
    bool init() override;
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    engine::Sprite* base = nullptr;
    engine::Sprite* fill = nullptr;
    engine::Sprite* full = nullptr;
};
