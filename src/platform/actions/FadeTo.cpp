/*
 * Interpolates opacity linearly from the value read in start().
 */
#include "platform/actions/FadeTo.h"

#include <cmath>

#include "platform/scene/Node.h"

namespace engine {

FadeTo* FadeTo::create(float seconds, std::uint8_t opacity)
{
    return engine::create<FadeTo>(seconds, opacity);
}

bool FadeTo::init(float seconds, std::uint8_t opacity)
{
    to_ = opacity;
    return TimedAction::init(seconds);
}

void FadeTo::start(Node* target)
{
    TimedAction::start(target);
    from_ = target->opacity();
}

void FadeTo::apply(float progress)
{
    // Rounds rather than truncates: from 255 to 0 at progress 0.5 gives 127.5, stored as 128.
    target()->setOpacity(static_cast<std::uint8_t>(std::lround(from_ + (to_ - from_) * progress)));
}

}  // namespace engine
