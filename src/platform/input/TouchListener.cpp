/*
 * Creates touch listeners whose first reference the frame release pool holds.
 */
#include "platform/input/TouchListener.h"

namespace engine {

TouchListener* TouchListener::create()
{
    return engine::create<TouchListener>();
}

}  // namespace engine
