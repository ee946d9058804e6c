/*
 * Makes a key listener whose two callbacks start out empty.
 */
#include "platform/input/KeyListener.h"

namespace engine {

KeyListener* KeyListener::create()
{
    return engine::create<KeyListener>();
}

}  // namespace engine
