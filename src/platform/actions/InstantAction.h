#pragma once

#include "platform/scene/Action.h"

namespace engine {

// An action that does its work once, on its first step.
class InstantAction : public Action {
public:
    float step(float seconds) override;
    bool isDone() const override { return done_; }
    float duration() const override { return 0.0f; }
    void start(Node* target) override;

protected:
    virtual void perform(Node& target) = 0;

private:
    bool done_ = false;
};

}  // namespace engine
