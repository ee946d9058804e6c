#pragma once

#include "platform/scene/Action.h"

namespace engine {

// An action spread over a fixed duration: apply(progress) is called with progress
// from 0 (start) to 1 (end), exactly 1 on the frame the duration is reached.
class TimedAction : public Action {
public:
    float step(float seconds) override;
    bool isDone() const override;
    float duration() const override { return duration_; }
    void start(Node* target) override;

protected:
    bool init(float seconds);
    virtual void apply(float progress) = 0;

private:
    float duration_ = 0.0f;
    double elapsed_ = 0.0;
    bool done_ = false;
};

}  // namespace engine
