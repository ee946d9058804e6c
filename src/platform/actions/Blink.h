#pragma once

#include "platform/actions/TimedAction.h"

namespace engine {

// Blinks `times` times over the duration (each blink: hidden, then shown), then
// restores the visibility the node had when it started.
class Blink : public TimedAction {
public:
    static Blink* create(float seconds, int times);

protected:
    Blink() = default;
    bool init(float seconds, int times);
    void start(Node* target) override;
    void apply(float progress) override;
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    int times_ = 0;
    bool wasVisible_ = true;
};

}  // namespace engine
