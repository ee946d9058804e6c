#include "platform/actions/RepeatForever.h"

namespace engine {

RepeatForever* RepeatForever::create(Action* action)
{
    return engine::create<RepeatForever>(action);
}

bool RepeatForever::init(Action* action)
{
    if (action == nullptr || action->duration() < 0.0f) {
        return false;
    }
    action_ = action;
    action_->retain();
    return true;
}

RepeatForever::~RepeatForever()
{
    if (action_ != nullptr) {
        action_->release();
    }
}

void RepeatForever::start(Node* target)
{
    Action::start(target);
    action_->start(target);
}

float RepeatForever::step(float seconds)
{
    float left = seconds;
    // An action without duration (a lone call) runs once per frame rather than
    // spinning here for ever.
    do {
        left = action_->step(left);
        if (!action_->isDone()) {
            return 0.0f;
        }
        action_->start(target());
    } while (left > 0.0f && action_->duration() > 0.0f);
    return 0.0f;
}

}  // namespace engine
