#pragma once

#include <functional>

#include "platform/draw/DrawList.h"
#include "platform/base/Rect.h"
#include "platform/base/Size.h"

namespace engine {

class Canvas;
class View;

// Draws only what changed. The tree is visited onto a DrawList every frame; what
// differs from the last frame's list (FrameDamage) is drawn again, clipped, on the
// last frame, and only that goes to the screen. A frame where nothing changed is
// neither drawn nor presented. The whole frame is drawn after a new view size, when
// asked (redrawWhole: a window exposed, a screenshot), when most of it changed, and
// always while tracking is off (the reference the tracked frames are checked against).
// What the first drawings of every frame lay down the same way (the backgrounds, the
// board's panel) is kept as the frame's base when a whole frame is drawn, so that an
// area drawn again starts from it in one copy and lays only the drawings after it.
class FrameDrawer {
public:
    using Visit = std::function<void(Canvas&)>;

    // Returns whether anything was drawn.
    bool draw(View& view, const Visit& visit, const Size& design, const Rect& viewport);
    void redrawWhole() { whole_ = true; }
    void setTracking(bool on) { tracking_ = on; }
    bool tracking() const { return tracking_; }
    // What the last frame drew, in design units: nothing, some areas or (whole) all.
    bool lastWasWhole() const { return lastWhole_; }
    const std::vector<Rect>& lastAreas() const { return lastAreas_; }
    void reset();
    // How many of the frame's first drawings its base holds (0: none).
    std::size_t baseLength() const { return base_; }

    // Frames a longer steady start must last before a whole frame is drawn to keep it:
    // a start that changes now and then must not cost a whole frame each time.
    static constexpr int SteadyFrames = 30;
    // How long a start longer than the base it has must hold before it replaces it.
    static constexpr int LongerBaseFrames = 300;

private:

    bool keepsNewBase(std::size_t shared);
    void drawWhole(View& view, const DrawList& list);

    DrawList lists_[2];
    int current_ = 0;
    bool whole_ = true;
    bool tracking_ = true;
    Rect viewport_;
    bool lastWhole_ = false;
    std::vector<Rect> lastAreas_;
    std::size_t base_ = 0;
    // The shortest start the frames shared since the base was last kept or lost, and
    // for how many frames.
    std::size_t steadyStart_ = 0;
    int steadyFor_ = 0;
};

}  // namespace engine
