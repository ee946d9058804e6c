#pragma once

#include "platform/actions/TimedAction.h"

namespace engine {

// Turns by `degrees` (clockwise) from the current rotation.
class RotateBy : public TimedAction {
public:
    static RotateBy* create(float seconds, float degrees);

protected:
    RotateBy() = default;
    bool init(float seconds, float degrees);
    void start(Node* target) override;
    void apply(float progress) override;
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    float from_ = 0.0f;
    float degrees_ = 0.0f;
};

}  // namespace engine
