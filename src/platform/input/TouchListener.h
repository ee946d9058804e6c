#pragma once

#include <functional>

#include "platform/input/EventListener.h"
#include "platform/input/Touch.h"

namespace engine {

// Touches one at a time. A new touch is offered to listeners topmost node first
// (the node drawn last); a listener claims it by returning true from onBegan and then
// alone gets its onMoved and onEnded. A claiming listener that swallows hides the
// touch from every listener below it (also from AllTouchesListeners).
class TouchListener : public EventListener {
public:
    static TouchListener* create();

    std::function<bool(const Touch&)> onBegan;
    std::function<void(const Touch&)> onMoved;
    std::function<void(const Touch&)> onEnded;
    // The touch was taken away (its node stopped running, or the scene changed).
    std::function<void(const Touch&)> onCancelled;

    void setSwallows(bool swallows) { swallows_ = swallows; }
    bool swallows() const { return swallows_; }
    Kind kind() const override { return Kind::Touch; }

protected:
    TouchListener() = default;
    bool init() { return true; }
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    bool swallows_ = false;
};

}  // namespace engine
