/*
 * Creates wheel listeners whose first reference the frame release pool holds.
 */
#include "platform/input/WheelListener.h"

namespace engine {

WheelListener* WheelListener::create()
{
    return engine::create<WheelListener>();
}

}  // namespace engine
