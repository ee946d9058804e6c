#include "ui/TouchGuard.h"

#include "platform/host/Director.h"
#include "platform/input/TouchListener.h"

TouchGuard* TouchGuard::cover(engine::Node* layer)
{
    TouchGuard* guard = engine::create<TouchGuard>();
    if (guard) {
        layer->addChild(guard, ZOrder, Name);
    }
    return guard;
}

bool TouchGuard::init()
{
    if (!Node::init()) {
        return false;
    }
    restart();
    engine::TouchListener* touches = engine::TouchListener::create();
    touches->setSwallows(true);
    touches->onBegan = [this](const engine::Touch&) { return isGuarding(); };
    addListener(touches);
    return true;
}

void TouchGuard::restart()
{
    appearedAt_ = engine::Director::getInstance().frameCount();
}

// Counted in the director's frames, which also run on while the engine is paused:
// the message boxes of the pause dialog appear then.
bool TouchGuard::isGuarding() const
{
    return isShown() && engine::Director::getInstance().frameCount() - appearedAt_ < GuardFrames;
}
