#pragma once

#include "platform/actions/TimedAction.h"

namespace engine {

// Waits; mostly a step of a Sequence.
class Delay : public TimedAction {
public:
    static Delay* create(float seconds);

protected:
    Delay() = default;
    void apply(float) override {}
    template <class T, class... A> friend T* engine::create(A&&...);
};

}  // namespace engine
