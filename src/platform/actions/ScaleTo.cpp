/*
 * Scales a node over time by blending each axis separately from the scale read in start to the
 * target kept by init.
 */
#include "platform/actions/ScaleTo.h"

#include "platform/scene/Node.h"

namespace engine {

ScaleTo* ScaleTo::create(float seconds, float scale)
{
    return engine::create<ScaleTo>(seconds, scale, scale);
}

ScaleTo* ScaleTo::create(float seconds, float scaleX, float scaleY)
{
    return engine::create<ScaleTo>(seconds, scaleX, scaleY);
}

bool ScaleTo::init(float seconds, float scaleX, float scaleY)
{
    toX_ = scaleX;
    toY_ = scaleY;
    return TimedAction::init(seconds);
}

void ScaleTo::start(Node* target)
{
    TimedAction::start(target);
    fromX_ = target->scaleX();
    fromY_ = target->scaleY();
}

void ScaleTo::apply(float progress)
{
    // Both axes blend from their own start: from 2 to 1 at progress 0.25 gives 2 + (1 - 2) * 0.25
    // = 1.75.
    target()->setScale(fromX_ + (toX_ - fromX_) * progress, fromY_ + (toY_ - fromY_) * progress);
}

}  // namespace engine
