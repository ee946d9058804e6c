#pragma once

#include "platform/scene/Action.h"

namespace engine {

// Restarts an action whenever it ends, until stopped. Retains it.
class RepeatForever : public Action {
public:
    static RepeatForever* create(Action* action);

    void start(Node* target) override;
    float step(float seconds) override;
    bool isDone() const override { return false; }
    float duration() const override { return -1.0f; }

protected:
    RepeatForever() = default;
    ~RepeatForever() override;
    bool init(Action* action);
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    Action* action_ = nullptr;
};

}  // namespace engine
