#pragma once

#include "platform/base/Vec2.h"
#include "platform/actions/TimedAction.h"

namespace engine {

// Moves by an offset from wherever the node is when it starts.
class MoveBy : public TimedAction {
public:
    static MoveBy* create(float seconds, const Vec2& offset);

protected:
    MoveBy() = default;
    bool init(float seconds, const Vec2& offset);
    void start(Node* target) override;
    void apply(float progress) override;
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    Vec2 from_;
    Vec2 offset_;
};

}  // namespace engine
