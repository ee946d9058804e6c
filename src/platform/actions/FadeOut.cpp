/*
 * Creates a FadeTo whose init() fixes the target opacity at 0.
 */
#include "platform/actions/FadeOut.h"

namespace engine {

FadeOut* FadeOut::create(float seconds)
{
    return engine::create<FadeOut>(seconds);
}

}  // namespace engine
