/*
 * Steps nodes and actions from two vectors in which stopping only nulls an entry until step()
 * sweeps at its end. run() retains an action, and the entry's reference is dropped when the action
 * finishes, is stopped or is cleared. Nodes are held as bare pointers, so forget() has to be
 * called before a node dies.
 */
#include "platform/scene/Scheduler.h"

#include <algorithm>

#include "platform/scene/Action.h"
#include "platform/scene/Node.h"

namespace engine {

// Entries that go away while a frame is being stepped become null and are swept out
// afterwards, so the loops below never see a vector change under them.

void Scheduler::startUpdates(Node* node)
{
    if (!updates(node)) {
        updating_.push_back(node);
    }
}

void Scheduler::stopUpdates(Node* node)
{
    // Restarting after this appends the node anew, so it loses its old place in the order.
    std::replace(updating_.begin(), updating_.end(), node, static_cast<Node*>(nullptr));
}

bool Scheduler::updates(const Node* node) const
{
    return std::find(updating_.begin(), updating_.end(), node) != updating_.end();
}

void Scheduler::run(Node* target, Action* action)
{
    action->retain();
    action->start(target);
    actions_.push_back({target, action});
}

void Scheduler::stop(Action* action)
{
    for (Running& running : actions_) {
        if (running.action == action) {
            running.action->release();
            running = {nullptr, nullptr};
        }
    }
}

void Scheduler::stopByTag(Node* target, int tag)
{
    for (Running& running : actions_) {
        // A stopped entry has a null target, so a real target fails the first test before the null
        // action would be read.
        if (running.target == target && running.action->tag() == tag) {
            running.action->release();
            running = {nullptr, nullptr};
        }
    }
}

void Scheduler::stopAll(Node* target)
{
    for (Running& running : actions_) {
        if (running.target == target) {
            running.action->release();
            running = {nullptr, nullptr};
        }
    }
}

Action* Scheduler::find(const Node* target, int tag) const
{
    const auto it = std::find_if(actions_.begin(), actions_.end(), [&](const Running& running) {
        return running.target == target && running.action->tag() == tag;
    });
    return it == actions_.end() ? nullptr : it->action;
}

int Scheduler::count(const Node* target) const
{
    return static_cast<int>(std::count_if(actions_.begin(), actions_.end(),
                                          [&](const Running& running) { return running.target == target; }));
}

void Scheduler::step(float seconds)
{
    // With three entries at the start, a node added by an update lands at index 3 and waits for
    // the next frame. Indices also survive a reallocation by push_back.
    const std::size_t updateCount = updating_.size();
    for (std::size_t i = 0; i < updateCount; ++i) {
        Node* node = updating_[i];
        if (node != nullptr && node->isRunning()) {
            node->retain();
            node->update(seconds);
            node->release();
        }
    }
    // Counted after the updates, so an action run from an update() is stepped in this same frame.
    const std::size_t actionCount = actions_.size();
    for (std::size_t i = 0; i < actionCount; ++i) {
        // A copy, because a callback may null this entry or make the vector move.
        const Running running = actions_[i];
        if (running.action == nullptr || !running.target->isRunning()) {
            continue;
        }
        running.target->retain();
        running.action->retain();
        running.action->step(seconds);
        // If the action was stopped during its own step, the entry is already null and its
        // reference dropped; releasing again would take one too many.
        if (running.action->isDone() && actions_[i].action == running.action) {
            running.action->release();
            actions_[i] = {nullptr, nullptr};
        }
        running.action->release();
        running.target->release();
    }
    sweep();
}

void Scheduler::sweep()
{
    std::erase(updating_, nullptr);
    std::erase_if(actions_, [](const Running& running) { return running.action == nullptr; });
}

void Scheduler::forget(Node* node)
{
    stopUpdates(node);
    stopAll(node);
}

void Scheduler::clear()
{
    for (Running& running : actions_) {
        if (running.action != nullptr) {
            running.action->release();
        }
    }
    actions_.clear();
    updating_.clear();
}

}  // namespace engine
