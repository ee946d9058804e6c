#pragma once

#include <functional>

#include "platform/input/EventListener.h"
#include "platform/base/Vec2.h"

namespace engine {

// The mouse wheel, turned over the window. A turn is offered to listeners topmost
// node first; the first whose onScrolled returns true takes it.
class WheelListener : public EventListener {
public:
    static WheelListener* create();

    // `location`: the pointer, design coordinates; `notches`: how far the wheel
    // turned, positive away from the user (to see what is above).
    std::function<bool(const Vec2& location, float notches)> onScrolled;

    Kind kind() const override { return Kind::Wheel; }

protected:
    WheelListener() = default;
    bool init() { return true; }
    template <class T, class... A> friend T* engine::create(A&&...);
};

}  // namespace engine
