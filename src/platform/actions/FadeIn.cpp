/*
 * Creates a FadeTo whose init() fixes the target opacity at 255.
 */
#include "platform/actions/FadeIn.h"

namespace engine {

FadeIn* FadeIn::create(float seconds)
{
    return engine::create<FadeIn>(seconds);
}

}  // namespace engine
