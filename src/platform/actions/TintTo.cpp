/*
 * Blends a node's colour channel by channel, from the one read in start to the target kept by
 * init.
 */
#include "platform/actions/TintTo.h"

#include <cmath>

#include "platform/scene/Node.h"

namespace engine {

namespace {

std::uint8_t mix(std::uint8_t from, std::uint8_t to, float progress)
{
    // The subtraction is done in int, so a falling channel works: from 200 to 100 at 0.25 gives
    // 175.
    return static_cast<std::uint8_t>(std::lround(from + (to - from) * progress));
}

}  // namespace

TintTo* TintTo::create(float seconds, const Rgb& color)
{
    return engine::create<TintTo>(seconds, color);
}

bool TintTo::init(float seconds, const Rgb& color)
{
    to_ = color;
    return TimedAction::init(seconds);
}

void TintTo::start(Node* target)
{
    TimedAction::start(target);
    from_ = target->color();
}

void TintTo::apply(float progress)
{
    target()->setColor({mix(from_.r, to_.r, progress), mix(from_.g, to_.g, progress), mix(from_.b, to_.b, progress)});
}

}  // namespace engine
