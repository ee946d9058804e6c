/*
 * Remembers the node an action works on, without retaining it here.
 */
#include "platform/Action.h"

namespace engine {

void Action::start(Node* target)
{
    target_ = target;
}

}  // namespace engine
