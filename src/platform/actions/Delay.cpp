/*
 * Creates a timed action whose apply() does nothing, so only time passes.
 */
#include "platform/actions/Delay.h"

namespace engine {

Delay* Delay::create(float seconds)
{
    return engine::create<Delay>(seconds);
}

}  // namespace engine
