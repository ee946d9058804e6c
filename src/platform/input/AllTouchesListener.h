/*
 * Holds the handlers for touches reported in batches; the dispatcher tests a handler before
 * calling it, so any of them may stay empty. kind lets a sender that holds a plain EventListener
 * cast it to this type.
 */
#pragma once

#include <functional>
#include <vector>

#include "platform/input/EventListener.h"
#include "platform/input/Touch.h"

namespace engine {

// Every touch that no swallowing one-at-a-time listener took, in batches per event.
class AllTouchesListener : public EventListener {
public:
    static AllTouchesListener* create();

    std::function<void(const std::vector<Touch>&)> onBegan;
    std::function<void(const std::vector<Touch>&)> onMoved;
    std::function<void(const std::vector<Touch>&)> onEnded;
    std::function<void(const std::vector<Touch>&)> onCancelled;

    Kind kind() const override { return Kind::AllTouches; }

protected:
    AllTouchesListener() = default;
    bool init() { return true; }
    template <class T, class... A> friend T* engine::create(A&&...);
};

}  // namespace engine
