#include "platform/actions/TimedAction.h"

#include <algorithm>

namespace engine {

bool TimedAction::init(float seconds)
{
    duration_ = std::max(seconds, 0.0f);
    return true;
}

void TimedAction::start(Node* target)
{
    Action::start(target);
    elapsed_ = 0.0;
    done_ = false;
}

float TimedAction::step(float seconds)
{
    if (done_) {
        return seconds;
    }
    elapsed_ += seconds;
    // Sixty steps of 1/60 add up to a hair under or over one second in floating
    // point; a margin far below a frame keeps "0.5 s" ending on frame 30.
    constexpr double margin = 1e-6;
    if (elapsed_ + margin >= duration_) {
        done_ = true;
        apply(1.0f);
        return static_cast<float>(std::max(elapsed_ - duration_, 0.0));
    }
    apply(static_cast<float>(elapsed_ / duration_));
    return 0.0f;
}

bool TimedAction::isDone() const
{
    return done_;
}

}  // namespace engine
