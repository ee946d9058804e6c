#include "platform/actions/Blink.h"

#include <cmath>

#include "platform/scene/Node.h"

namespace engine {

Blink* Blink::create(float seconds, int times)
{
    return engine::create<Blink>(seconds, times);
}

bool Blink::init(float seconds, int times)
{
    times_ = times > 0 ? times : 1;
    return TimedAction::init(seconds);
}

void Blink::start(Node* target)
{
    TimedAction::start(target);
    wasVisible_ = target->isVisible();
}

void Blink::apply(float progress)
{
    if (progress >= 1.0f) {
        target()->setVisible(wasVisible_);
        return;
    }
    // Each blink is one slice of the duration: hidden in its first half, shown in
    // its second.
    const float slice = 1.0f / static_cast<float>(times_);
    const float within = std::fmod(progress, slice);
    target()->setVisible(within >= slice / 2.0f);
}

}  // namespace engine
