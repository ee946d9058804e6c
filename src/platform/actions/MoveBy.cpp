/*
 * Moves a node by a fixed offset, measured from the position read in start().
 */
#include "platform/actions/MoveBy.h"

#include "platform/scene/Node.h"

namespace engine {

MoveBy* MoveBy::create(float seconds, const Vec2& offset)
{
    return engine::create<MoveBy>(seconds, offset);
}

bool MoveBy::init(float seconds, const Vec2& offset)
{
    offset_ = offset;
    return TimedAction::init(seconds);
}

void MoveBy::start(Node* target)
{
    TimedAction::start(target);
    from_ = target->position();
}

void MoveBy::apply(float progress)
{
    // Computed from the start, so steps don't accumulate: x 10 with offset 100 is 35 at progress
    // 0.25.
    target()->setPosition(from_ + offset_ * progress);
}

}  // namespace engine
