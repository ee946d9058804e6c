#pragma once

#include <vector>

namespace engine {

class Action;
class Node;

// Per-frame work of the running nodes: first every update() in the order the nodes
// started their updates, then every running action in the order it was run. A node
// that is not running (not in the running scene's tree) is skipped but keeps its
// place. Nodes and actions are retained for the length of their step, so an update
// or a callback may remove its own node.
class Scheduler {
public:
    void startUpdates(Node* node);
    void stopUpdates(Node* node);
    bool updates(const Node* node) const;

    void run(Node* target, Action* action);
    void stop(Action* action);
    void stopByTag(Node* target, int tag);
    void stopAll(Node* target);
    Action* find(const Node* target, int tag) const;
    int count(const Node* target) const;

    // One frame of updates and actions.
    void step(float seconds);
    // Forgets everything of a node (its destructor calls this).
    void forget(Node* node);
    void clear();

private:
    void sweep();

    struct Running {
        Node* target;
        Action* action;
    };
    std::vector<Node*> updating_;
    std::vector<Running> actions_;
};

}  // namespace engine
