/*
 * Builds the listener through engine::create, which can reach its protected constructor.
 */
#include "platform/input/AllTouchesListener.h"

namespace engine {

AllTouchesListener* AllTouchesListener::create()
{
    return engine::create<AllTouchesListener>();
}

}  // namespace engine
