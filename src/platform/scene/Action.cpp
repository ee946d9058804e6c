/*
 * Starting an action records its target as a plain pointer, without retaining it.
 */
#include "platform/scene/Action.h"

namespace engine {

void Action::start(Node* target)
{
    target_ = target;
}

}  // namespace engine
