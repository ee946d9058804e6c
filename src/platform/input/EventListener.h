#pragma once

#include "platform/scene/FrameReleasePool.h"

namespace engine {

class Node;

// Base of every listener. A listener belongs to one node (Node::addListener), fires
// only while that node is running and the listener is enabled, and dies with it.
class EventListener : public RefCounted {
public:
    enum class Kind { Touch, AllTouches, Key, Custom, Wheel };

    virtual Kind kind() const = 0;
    Node* owner() const { return owner_; }
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

protected:
    EventListener() = default;

private:
    friend class EventDispatcher;
    Node* owner_ = nullptr;
    bool enabled_ = true;
};

}  // namespace engine
