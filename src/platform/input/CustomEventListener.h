#pragma once

#include <functional>
#include <string>

#include "platform/input/EventListener.h"

namespace engine {

// Events the game raises itself by name (EventDispatcher::dispatch), e.g.
// "event_come_to_background". `data` is whatever the sender passed (may be null).
class CustomEventListener : public EventListener {
public:
    static CustomEventListener* create(const std::string& eventName, std::function<void(void* data)> handler);

    const std::string& eventName() const { return eventName_; }
    void handle(void* data) const;
    Kind kind() const override { return Kind::Custom; }

protected:
    CustomEventListener() = default;
    bool init(const std::string& eventName, std::function<void(void* data)> handler);
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    std::string eventName_;
    std::function<void(void*)> handler_;
};

}  // namespace engine
