/*
 * Creates wheel listeners through engine::create, a friend of the class.
 */
#include "platform/WheelListener.h"

namespace engine {

WheelListener* WheelListener::create()
{
    return engine::create<WheelListener>();
}

}  // namespace engine
