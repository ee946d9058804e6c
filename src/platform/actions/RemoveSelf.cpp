/*
 * Detaches the node from its parent in perform(), through the once-only step of InstantAction.
 */
#include "platform/actions/RemoveSelf.h"

#include "platform/scene/Node.h"

namespace engine {

RemoveSelf* RemoveSelf::create()
{
    return engine::create<RemoveSelf>();
}

bool RemoveSelf::init()
{
    return true;
}

void RemoveSelf::perform(Node& target)
{
    target.removeFromParent();
}

}  // namespace engine
