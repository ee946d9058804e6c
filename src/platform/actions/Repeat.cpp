/*
 * Runs one retained action several times, counting finished runs and passing unused time from each
 * run to the next.
 */
#include "platform/actions/Repeat.h"

#include <algorithm>

namespace engine {

Repeat* Repeat::create(Action* action, int times)
{
    return engine::create<Repeat>(action, times);
}

bool Repeat::init(Action* action, int times)
{
    if (action == nullptr || times < 1) {
        return false;
    }
    action_ = action;
    action_->retain();
    times_ = times;
    return true;
}

Repeat::~Repeat()
{
    // Null when init() refused its arguments, as engine::create() then deletes the object.
    if (action_ != nullptr) {
        action_->release();
    }
}

void Repeat::start(Node* target)
{
    Action::start(target);
    finished_ = 0;
    action_->start(target);
}

float Repeat::step(float seconds)
{
    float left = seconds;
    while (finished_ < times_) {
        // If a 0.5 s action returns the 0.2 s it did not need from a 0.7 s step, the next run gets
        // that 0.2 s at once.
        left = action_->step(left);
        if (!action_->isDone()) {
            return 0.0f;
        }
        if (++finished_ < times_) {
            action_->start(target());
        }
    }
    return left;
}

bool Repeat::isDone() const
{
    return finished_ >= times_;
}

float Repeat::duration() const
{
    return std::max(action_->duration(), 0.0f) * static_cast<float>(times_);
}

}  // namespace engine
