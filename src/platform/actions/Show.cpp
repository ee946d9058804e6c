/*
 * Makes its target visible when performed; there is nothing to set up, so init just succeeds.
 */
#include "platform/actions/Show.h"

#include "platform/scene/Node.h"

namespace engine {

Show* Show::create()
{
    return engine::create<Show>();
}

bool Show::init()
{
    return true;
}

void Show::perform(Node& target)
{
    target.setVisible(true);
}

}  // namespace engine
