#pragma once

#include "platform/scene/Node.h"

namespace engine {

class TouchListener;

// A window onto a taller inner area that a finger drags up and down. A flick keeps
// it gliding, slowing down, after the finger lets go; the mouse wheel scrolls it
// too, and so do the ↑ ↓ keys: a press moves one step (a row of the list), and held
// past a moment they scroll on. Vertical only, no bounce: the inner area stops at its ends. Anchor (0, 0):
// its position is its lower-left corner; its content size is the window. Children
// go into container(), whose lower-left corner is the inner area's; drawing is
// clipped to the window. It starts scrolled to the top. Drags claim the touch
// without swallowing it.
class ScrollView : public Node {
public:
    static ScrollView* create(const Size& viewSize);

    Node* container() const { return container_; }
    void setInnerSize(const Size& size);
    Size innerSize() const;
    // How far the inner area is scrolled down from its top: 0 at the top, up to
    // innerSize().height − contentSize().height at the bottom.
    void setScrollOffset(float offset);
    float scrollOffset() const { return offset_; }
    float maxScrollOffset() const;
    // Design units a second the offset glides at after a flick (0 when still).
    float glideSpeed() const { return speed_; }

    // Design units one notch of the mouse wheel scrolls.
    static constexpr float WheelStep = 160.0f;
    // Design units a second a held ↑ or ↓ scrolls, once held for KeyHoldSeconds.
    static constexpr float KeySpeed = 960.0f;
    static constexpr float KeyHoldSeconds = 0.25f;
    // Design units one press of ↑ or ↓ moves (WheelStep unless set: a list's row).
    void setKeyStep(float step) { keyStep_ = step; }

    void update(float seconds) override;
    void visit(Canvas& canvas, const Transform& parentWorld, const Rgba& parentTint) override;

protected:
    ScrollView() = default;
    bool init(const Size& viewSize);
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    void placeContainer();
    void listen();
    void glide(float seconds);

    Node* container_ = nullptr;
    float offset_ = 0.0f;
    bool dragging_ = false;
    float dragged_ = 0.0f;  // by the finger since the last frame
    float speed_ = 0.0f;    // offset units a second: the finger's while dragging, then the glide's
    int keyDirection_ = 0;  // +1 while ↓ is held, -1 while ↑ is, else 0
    float keyHeld_ = 0.0f;  // seconds the key has been held
    float keyStep_ = WheelStep;
};

}  // namespace engine
