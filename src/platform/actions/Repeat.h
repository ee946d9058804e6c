#pragma once

#include "platform/scene/Action.h"

namespace engine {

// Runs an action `times` times in a row, restarting it each time. Retains it.
class Repeat : public Action {
public:
    static Repeat* create(Action* action, int times);

    void start(Node* target) override;
    float step(float seconds) override;
    bool isDone() const override;
    float duration() const override;

protected:
    Repeat() = default;
    ~Repeat() override;
    bool init(Action* action, int times);
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    Action* action_ = nullptr;
    int times_ = 0;
    int finished_ = 0;
};

}  // namespace engine
