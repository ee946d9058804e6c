#pragma once

#include "platform/actions/TimedAction.h"

namespace engine {

// Scales from the current scale to the given one (x and y).
class ScaleTo : public TimedAction {
public:
    static ScaleTo* create(float seconds, float scale);
    static ScaleTo* create(float seconds, float scaleX, float scaleY);

protected:
    ScaleTo() = default;
    bool init(float seconds, float scaleX, float scaleY);
    void start(Node* target) override;
    void apply(float progress) override;
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    float fromX_ = 1.0f;
    float fromY_ = 1.0f;
    float toX_ = 1.0f;
    float toY_ = 1.0f;
};

}  // namespace engine
