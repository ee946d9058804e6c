#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "platform/input/EventListener.h"
#include "platform/input/Key.h"
#include "platform/scene/ListenerRegistry.h"
#include "platform/input/Touch.h"
#include "platform/base/Vec2.h"

namespace engine {

class FocusNavigator;
class Node;
class TouchListener;

// Delivers input to the listeners of running nodes, on the main thread, between
// frames. The backends and the headless runner feed it; the game only raises
// custom events. Touch order: topmost node first (reverse drawing order).
class EventDispatcher final : public ListenerRegistry {
public:
    // The trees whose listeners hear input, lowest first (null ones are skipped), and
    // the keyboard focus that keys and pointers move: the director hands over its
    // running scene, its overlay and its focus this way, so the dispatcher needs no
    // director of its own.
    using RootSource = std::function<std::vector<const Node*>()>;
    EventDispatcher(RootSource roots, FocusNavigator& focus);

    // ---- listeners (Node::addListener calls add)
    void add(EventListener* listener, Node* owner) override;
    // Drops every listener of a node (its destructor calls this).
    void removeAll(Node* owner) override;

    // ---- a key the whole application answers on every screen (the game's mute
    // key): its press runs the action, and no listener sees the key
    void setAppKey(Key key, std::function<void()> action);

    // ---- custom events: every enabled listener of that name, synchronously
    void dispatch(const std::string& eventName, void* data = nullptr);

    // ---- input, design coordinates
    void touchDown(int id, const Vec2& location);
    void touchMove(int id, const Vec2& location);
    void touchUp(int id, const Vec2& location);
    // The arrows, Enter, Space and shortcut keys go to the keyboard focus first
    // (FocusNavigator); what it takes reaches no listener.
    void keyDown(Key key);
    void keyUp(Key key);
    // The mouse moved without a button down: only the keyboard focus hides.
    void pointerMoved();
    void wheel(const Vec2& location, float notches);
    // Ends every touch in progress (scene change, window lost focus).
    void cancelTouches();
    // Transitions hold input back.
    void setInputEnabled(bool enabled) { inputEnabled_ = enabled; }

    void clear();

private:
    struct ActiveTouch {
        Touch touch;
        std::vector<TouchListener*> claimedBy;  // retained until the touch ends
        bool swallowed = false;
    };
    // Enabled listeners of running nodes, topmost node first, retained until release().
    std::vector<EventListener*> liveListeners(EventListener::Kind kind) const;
    static void release(const std::vector<EventListener*>& listeners);
    bool isLive(const EventListener* listener) const;
    void sweep();
    void sendToAll(EventListener::Kind kind, const std::function<void(EventListener&)>& send);
    void finishTouch(ActiveTouch& active, bool cancelled);

    RootSource roots_;
    FocusNavigator& focus_;
    std::vector<EventListener*> listeners_;  // null where one was removed mid-dispatch
    std::map<int, ActiveTouch> touches_;
    std::vector<Key> keysDown_;
    std::map<Key, std::function<void()>> appKeys_;
    int dispatching_ = 0;
    bool inputEnabled_ = true;
};

}  // namespace engine
