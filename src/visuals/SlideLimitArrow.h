#pragma once

#include <string>
#include <vector>

#include "platform/scene/Node.h"

namespace engine {
class Label;
class Sprite;
}

// How much of the level's slide allowance is left: a gauge that climbs one point a
// frame and the number of shots still to wait. Its position is the centre of the
// 120 × 120 arrow.
class SlideLimitArrow : public engine::Node {
public:
    static SlideLimitArrow* create();
    // The picture files it draws, for the screen before to have read ahead.
    static std::vector<std::string> pictures();

    void setPercentage(float p);
    void setWaitCount(int n);
    // The row of the sheet, from the level (0 for levels 1 to 10 up to 3 above 20).
    void setKind(int kind);
    void update(float seconds) override;

    float getShown() const { return shown; }
    int getWaitCount() const { return waitCount; }
    int getKind() const { return kind; }
    const engine::Sprite* getBase() const { return base; }
    const engine::Sprite* getFill() const { return fill; }
    const engine::Sprite* getFull() const { return full; }
    const engine::Label* getLabel() const { return label; }

protected:
    SlideLimitArrow() = default;
    bool init() override;
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    void step();
    void cutFill();

    engine::Sprite* base = nullptr;
    engine::Sprite* fill = nullptr;
    engine::Sprite* full = nullptr;
    engine::Label* label = nullptr;
    float target = 0.0f;
    float shown = -1.0f;
    int waitCount = -1;
    int kind = 0;
};
