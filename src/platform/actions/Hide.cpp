/*
 * Clears the node's visibility in perform(), leaving the once-only logic to InstantAction.
 */
#include "platform/actions/Hide.h"

#include "platform/scene/Node.h"

namespace engine {

Hide* Hide::create()
{
    return engine::create<Hide>();
}

bool Hide::init()
{
    return true;
}

void Hide::perform(Node& target)
{
    target.setVisible(false);
}

}  // namespace engine
