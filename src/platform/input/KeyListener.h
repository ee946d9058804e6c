#pragma once

#include <functional>

#include "platform/input/EventListener.h"
#include "platform/input/Key.h"

namespace engine {

// Key presses and releases (no auto-repeat: one press, one release).
class KeyListener : public EventListener {
public:
    static KeyListener* create();

    std::function<void(Key)> onPressed;
    std::function<void(Key)> onReleased;

    Kind kind() const override { return Kind::Key; }

protected:
    KeyListener() = default;
    bool init() { return true; }
    template <class T, class... A> friend T* engine::create(A&&...);
};

}  // namespace engine
