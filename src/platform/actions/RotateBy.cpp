/*
 * Turns a node over time: start records the rotation, and every apply computes from that start
 * value, so rounding does not pile up between frames.
 */
#include "platform/actions/RotateBy.h"

#include "platform/scene/Node.h"

namespace engine {

RotateBy* RotateBy::create(float seconds, float degrees)
{
    return engine::create<RotateBy>(seconds, degrees);
}

bool RotateBy::init(float seconds, float degrees)
{
    degrees_ = degrees;
    return TimedAction::init(seconds);
}

void RotateBy::start(Node* target)
{
    TimedAction::start(target);
    from_ = target->rotation();
}

void RotateBy::apply(float progress)
{
    target()->setRotation(from_ + degrees_ * progress);
}

}  // namespace engine
