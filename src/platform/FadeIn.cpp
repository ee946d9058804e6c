/*
 * Builds a fade whose end opacity is fixed at 255.
 */
#include "platform/FadeIn.h"

namespace engine {

FadeIn* FadeIn::create(float seconds)
{
    return engine::create<FadeIn>(seconds);
}

}  // namespace engine
