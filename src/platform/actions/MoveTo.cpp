/*
 * Interpolates a node's position in a straight line between two points.
 */
#include "platform/actions/MoveTo.h"

#include "platform/scene/Node.h"

namespace engine {

MoveTo* MoveTo::create(float seconds, const Vec2& destination)
{
    return engine::create<MoveTo>(seconds, destination);
}

bool MoveTo::init(float seconds, const Vec2& destination)
{
    to_ = destination;
    return TimedAction::init(seconds);
}

void MoveTo::start(Node* target)
{
    TimedAction::start(target);
    // Read here rather than in init(), so moves made before the action starts are taken into
    // account.
    from_ = target->position();
}

void MoveTo::apply(float progress)
{
    target()->setPosition(from_ + (to_ - from_) * progress);
}

}  // namespace engine
