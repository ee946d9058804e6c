/*
 * Ties an event name to a handler; the dispatcher compares names and calls handle on a match.
 */
#include "platform/input/CustomEventListener.h"

namespace engine {

CustomEventListener* CustomEventListener::create(const std::string& eventName, std::function<void(void*)> handler)
{
    return engine::create<CustomEventListener>(eventName, std::move(handler));
}

bool CustomEventListener::init(const std::string& eventName, std::function<void(void*)> handler)
{
    eventName_ = eventName;
    handler_ = std::move(handler);
    // An empty name makes init fail; an empty handler passes, and handle then does nothing.
    return !eventName_.empty();
}

void CustomEventListener::handle(void* data) const
{
    if (handler_) {
        handler_(data);
    }
}

}  // namespace engine
