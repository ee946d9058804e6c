#pragma once

#include "platform/scene/FrameReleasePool.h"

namespace engine {

class Node;

// Something a node does over time, advanced on the frame clock (Node::run).
// Timed actions spread their change over a duration in seconds; instant ones act on
// their first step. Inside a Sequence an instant step runs in the same frame as the
// end of the step before it.
class Action : public RefCounted {
public:
    static constexpr int NoTag = -1;

    void setTag(int tag) { tag_ = tag; }
    int tag() const { return tag_; }
    Node* target() const { return target_; }

    // Begins (or restarts, for Repeat and Sequence) on `target`.
    virtual void start(Node* target);
    // Advances by `seconds`; returns the seconds left over once the action is done
    // (0 while it still runs).
    virtual float step(float seconds) = 0;
    virtual bool isDone() const = 0;
    // Seconds for one run; 0 for instant actions, negative for RepeatForever.
    virtual float duration() const = 0;

protected:
    Action() = default;
    bool init() { return true; }

private:
    Node* target_ = nullptr;
    int tag_ = NoTag;
};

}  // namespace engine
