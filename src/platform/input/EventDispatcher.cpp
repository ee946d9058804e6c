/*
 * Delivers touches, keys, wheel turns and named events to the listeners attached to scene nodes,
 * those of the node drawn topmost first. Each delivery works on a retained snapshot of live
 * listeners, so handlers may remove listeners while it runs; emptied slots are swept once no
 * dispatch is left. A touch is remembered from down to up or cancel together with the listeners
 * that claimed it, and they get its later events. A key press is offered to the application's own
 * actions, then to the focus, then to listeners.
 */
#include "platform/input/EventDispatcher.h"

#include <algorithm>
#include <unordered_map>
#include <utility>

#include "platform/input/AllTouchesListener.h"
#include "platform/input/CustomEventListener.h"
#include "platform/input/FocusNavigator.h"
#include "platform/input/KeyListener.h"
#include "platform/scene/Node.h"
#include "platform/input/TouchListener.h"
#include "platform/input/WheelListener.h"

namespace engine {

namespace {

// Drawing order of every node of the tree: children below zero, the node, the rest.
void rankInDrawingOrder(const Node& node, std::unordered_map<const Node*, int>& ranks)
{
    // Relies on the children being sorted by zOrder, as the first loop stops at the first one not
    // below zero. For a root with two childless children at -1 and 0, the ranks are 0 for the
    // first child, 1 for the root and 2 for the second child.
    const auto& children = node.children();
    auto child = children.begin();
    for (; child != children.end() && (*child)->zOrder() < 0; ++child) {
        rankInDrawingOrder(**child, ranks);
    }
    ranks.emplace(&node, static_cast<int>(ranks.size()));
    for (; child != children.end(); ++child) {
        rankInDrawingOrder(**child, ranks);
    }
}

// Keeps a dispatch going while the handlers it calls remove listeners or nodes.
class DispatchGuard {
public:
    // A depth rather than a flag, because a handler can start another dispatch; sweep erases only
    // after the outermost guard has gone.
    explicit DispatchGuard(int& depth) : depth_(depth) { ++depth_; }
    ~DispatchGuard() { --depth_; }
    DispatchGuard(const DispatchGuard&) = delete;
    DispatchGuard& operator=(const DispatchGuard&) = delete;

private:
    int& depth_;
};

}  // namespace

EventDispatcher::EventDispatcher(RootSource roots, FocusNavigator& focus)
    : roots_(std::move(roots))
    , focus_(focus)
{
}

// ---------------------------------------------------------------- listeners

void EventDispatcher::add(EventListener* listener, Node* owner)
{
    listener->retain();
    listener->owner_ = owner;
    listeners_.push_back(listener);
}

void EventDispatcher::removeAll(Node* owner)
{
    for (EventListener*& listener : listeners_) {
        if (listener != nullptr && listener->owner_ == owner) {
            // Without an owner the listener fails isLive, so a snapshot that still holds it skips
            // it.
            listener->owner_ = nullptr;
            listener->release();
            listener = nullptr;
        }
    }
    sweep();
}

void EventDispatcher::sweep()
{
    if (dispatching_ == 0) {
        std::erase(listeners_, nullptr);
    }
}

bool EventDispatcher::isLive(const EventListener* listener) const
{
    return listener->isEnabled() && listener->owner_ != nullptr && listener->owner_->isRunning();
}

std::vector<EventListener*> EventDispatcher::liveListeners(EventListener::Kind kind) const
{
    std::unordered_map<const Node*, int> ranks;
    for (const Node* root : roots_()) {
        if (root != nullptr) {
            rankInDrawingOrder(*root, ranks);
        }
    }
    std::vector<EventListener*> live;
    for (EventListener* listener : listeners_) {
        // An owner outside the trees of roots_ has no rank; leaving its listener out also keeps
        // ranks.at below from throwing.
        if (listener != nullptr && listener->kind() == kind && isLive(listener) && ranks.contains(listener->owner_)) {
            live.push_back(listener);
        }
    }
    // The highest rank, drawn last, comes first; the stable sort keeps listeners of one node in
    // the order they were added.
    std::stable_sort(live.begin(), live.end(), [&](const EventListener* a, const EventListener* b) {
        return ranks.at(a->owner_) > ranks.at(b->owner_);
    });
    // The caller must hand the result to release, or these references stay.
    for (EventListener* listener : live) {
        listener->retain();
    }
    return live;
}

void EventDispatcher::release(const std::vector<EventListener*>& listeners)
{
    for (EventListener* listener : listeners) {
        listener->release();
    }
}

void EventDispatcher::sendToAll(EventListener::Kind kind, const std::function<void(EventListener&)>& send)
{
    // The guard counts until this method returns, so a sweep in here would erase nothing; the
    // callers sweep afterwards.
    DispatchGuard guard(dispatching_);
    const std::vector<EventListener*> live = liveListeners(kind);
    for (EventListener* listener : live) {
        // Asked again because an earlier handler may have disabled or removed this listener since
        // the snapshot.
        if (isLive(listener)) {
            send(*listener);
        }
    }
    release(live);
}

// ---------------------------------------------------------------- custom events

void EventDispatcher::dispatch(const std::string& eventName, void* data)
{
    // inputEnabled_ is not asked here, so named events arrive with input off too.
    sendToAll(EventListener::Kind::Custom, [&](EventListener& listener) {
        auto& custom = static_cast<CustomEventListener&>(listener);
        if (custom.eventName() == eventName) {
            custom.handle(data);
        }
    });
    sweep();
}

// ---------------------------------------------------------------- touches

void EventDispatcher::touchDown(int id, const Vec2& location)
{
    // With input off only a new touch is refused; touchMove and touchUp do not ask, so one already
    // begun can still finish.
    if (!inputEnabled_ || touches_.contains(id)) {
        return;
    }
    focus_.pointerUsed();
    ActiveTouch active;
    active.touch = {id, location, location, location};
    {
        DispatchGuard guard(dispatching_);
        const std::vector<EventListener*> live = liveListeners(EventListener::Kind::Touch);
        for (EventListener* listener : live) {
            auto& touchListener = static_cast<TouchListener&>(*listener);
            // Returning true from onBegan claims the touch; a listener without onBegan cannot
            // claim, and so gets no later events of it.
            if (!isLive(listener) || !touchListener.onBegan || !touchListener.onBegan(active.touch)) {
                continue;
            }
            // Held until finishTouch or clear releases it, as the listener may be removed while
            // the touch is still down.
            touchListener.retain();
            active.claimedBy.push_back(&touchListener);
            if (touchListener.swallows()) {
                active.swallowed = true;
                break;
            }
        }
        release(live);
    }
    if (!active.swallowed) {
        sendToAll(EventListener::Kind::AllTouches, [&](EventListener& listener) {
            auto& all = static_cast<AllTouchesListener&>(listener);
            if (all.onBegan) {
                all.onBegan({active.touch});
            }
        });
    }
    // Kept even when unclaimed, because all-touches listeners still get its moves and its end, and
    // a second down with this id must be refused.
    touches_[id] = std::move(active);
    sweep();
}

void EventDispatcher::touchMove(int id, const Vec2& location)
{
    const auto it = touches_.find(id);
    if (it == touches_.end()) {
        return;
    }
    ActiveTouch& active = it->second;
    // Saved before location is overwritten: a touch at (10, 10) moved to (14, 10) reports (10, 10)
    // as previousLocation.
    active.touch.previousLocation = active.touch.location;
    active.touch.location = location;
    const Touch touch = active.touch;
    {
        DispatchGuard guard(dispatching_);
        const std::vector<TouchListener*> claimed = active.claimedBy;
        for (TouchListener* listener : claimed) {
            if (isLive(listener) && listener->onMoved) {
                listener->onMoved(touch);
            }
        }
    }
    if (!active.swallowed) {
        sendToAll(EventListener::Kind::AllTouches, [&](EventListener& listener) {
            auto& all = static_cast<AllTouchesListener&>(listener);
            if (all.onMoved) {
                all.onMoved({touch});
            }
        });
    }
    sweep();
}

void EventDispatcher::touchUp(int id, const Vec2& location)
{
    const auto it = touches_.find(id);
    if (it == touches_.end()) {
        return;
    }
    ActiveTouch active = std::move(it->second);
    // Taken out before the handlers run, so one of them may begin a new touch with the same id.
    touches_.erase(it);
    active.touch.previousLocation = active.touch.location;
    active.touch.location = location;
    finishTouch(active, false);
}

void EventDispatcher::cancelTouches()
{
    std::map<int, ActiveTouch> touches;
    // Swapped out first: a touch that a handler begins lands in the emptied touches_ and is not
    // cancelled with the rest.
    touches.swap(touches_);
    for (auto& [id, active] : touches) {
        finishTouch(active, true);
    }
}

void EventDispatcher::finishTouch(ActiveTouch& active, bool cancelled)
{
    const Touch touch = active.touch;
    {
        DispatchGuard guard(dispatching_);
        for (TouchListener* listener : active.claimedBy) {
            const auto& handler = cancelled ? listener->onCancelled : listener->onEnded;
            if (isLive(listener) && handler) {
                handler(touch);
            }
            // Released whether or not the handler ran, to match the retain in touchDown.
            listener->release();
        }
    }
    if (!active.swallowed) {
        sendToAll(EventListener::Kind::AllTouches, [&](EventListener& listener) {
            auto& all = static_cast<AllTouchesListener&>(listener);
            const auto& handler = cancelled ? all.onCancelled : all.onEnded;
            if (handler) {
                handler({touch});
            }
        });
    }
    sweep();
}

// ---------------------------------------------------------------- keys

void EventDispatcher::wheel(const Vec2& location, float notches)
{
    if (!inputEnabled_) {
        return;
    }
    {
        DispatchGuard guard(dispatching_);
        const std::vector<EventListener*> live = liveListeners(EventListener::Kind::Wheel);
        for (EventListener* listener : live) {
            const auto& wheel = static_cast<const WheelListener&>(*listener);
            // The first handler to return true takes the turn, and listeners after it get nothing.
            if (isLive(listener) && wheel.onScrolled && wheel.onScrolled(location, notches)) {
                break;
            }
        }
        release(live);
    }
    sweep();
}

void EventDispatcher::pointerMoved()
{
    focus_.pointerUsed();
}

void EventDispatcher::keyDown(Key key)
{
    if (!inputEnabled_ || std::find(keysDown_.begin(), keysDown_.end(), key) != keysDown_.end()) {
        return;
    }
    // Noted before the key is routed, so repeats of a held key are dropped whoever took the press,
    // and keyUp can find it.
    keysDown_.push_back(key);
    if (const auto app = appKeys_.find(key); app != appKeys_.end()) {
        app->second();
        return;
    }
    if (focus_.keyDown(key)) {
        return;
    }
    sendToAll(EventListener::Kind::Key, [&](EventListener& listener) {
        auto& keys = static_cast<KeyListener&>(listener);
        if (keys.onPressed) {
            keys.onPressed(key);
        }
    });
    sweep();
}

void EventDispatcher::keyUp(Key key)
{
    const auto it = std::find(keysDown_.begin(), keysDown_.end(), key);
    if (it == keysDown_.end()) {
        return;
    }
    keysDown_.erase(it);
    // The action ran on the press; the release stops here so that listeners do not see one without
    // its press.
    if (appKeys_.count(key) != 0) {
        return;
    }
    if (focus_.keyUp(key)) {
        return;
    }
    sendToAll(EventListener::Kind::Key, [&](EventListener& listener) {
        auto& keys = static_cast<KeyListener&>(listener);
        if (keys.onReleased) {
            keys.onReleased(key);
        }
    });
    sweep();
}

void EventDispatcher::setAppKey(Key key, std::function<void()> action)
{
    appKeys_[key] = std::move(action);
}

void EventDispatcher::clear()
{
    appKeys_.clear();
    // Claims are dropped without calling onEnded or onCancelled. Their references are separate
    // from those of listeners_, so both loops must release.
    for (auto& [id, active] : touches_) {
        for (TouchListener* listener : active.claimedBy) {
            listener->release();
        }
    }
    touches_.clear();
    keysDown_.clear();
    for (EventListener* listener : listeners_) {
        if (listener != nullptr) {
            listener->owner_ = nullptr;
            listener->release();
        }
    }
    listeners_.clear();
    inputEnabled_ = true;
}

}  // namespace engine
