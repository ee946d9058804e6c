/*
 * Declares a timed move to a fixed point: the destination is set at creation, the origin at each
 * start, so a restart begins wherever the node then is.
 */
#pragma once

#include "platform/base/Vec2.h"
#include "platform/actions/TimedAction.h"

namespace engine {

// Moves from the current position to `destination`.
class MoveTo : public TimedAction {
public:
    static MoveTo* create(float seconds, const Vec2& destination);

protected:
    MoveTo() = default;
    bool init(float seconds, const Vec2& destination);
    void start(Node* target) override;
    void apply(float progress) override;
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    Vec2 from_;
    Vec2 to_;
};

}  // namespace engine
