#pragma once

namespace engine {

class EventListener;
class Node;

// Where a node's listeners are kept for as long as the node lives: the event
// dispatcher, seen from the node tree, which hands listeners over and takes them
// back without knowing how input is delivered.
class ListenerRegistry {
public:
    virtual void add(EventListener* listener, Node* owner) = 0;
    // Drops every listener of a node (its destructor calls this).
    virtual void removeAll(Node* owner) = 0;

protected:
    ~ListenerRegistry() = default;
};

}  // namespace engine
