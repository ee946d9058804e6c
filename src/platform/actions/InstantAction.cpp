/*
 * Runs perform() once per start() and hands back the whole step time, as it uses none.
 */
#include "platform/actions/InstantAction.h"

#include "platform/scene/Node.h"

namespace engine {

void InstantAction::start(Node* target)
{
    Action::start(target);
    done_ = false;
}

float InstantAction::step(float seconds)
{
    if (!done_) {
        done_ = true;
        perform(*target());
    }
    return seconds;
}

}  // namespace engine
