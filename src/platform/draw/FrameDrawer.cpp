#include "platform/draw/FrameDrawer.h"

#include <algorithm>
#include <optional>

#include "platform/base/Canvas.h"
#include "platform/draw/FrameDamage.h"
#include "platform/draw/View.h"

namespace engine {

bool FrameDrawer::draw(View& view, const Visit& visit, const Size& design, const Rect& viewport)
{
    DrawList& now = lists_[current_];
    const DrawList& before = lists_[1 - current_];
    now.clear();
    visit(now);
    // Two pixels of the frame in design units, or two units above the design size,
    // where a unit is more than a pixel: what a drawing's edge can reach past its
    // box, smoothing included.
    const float pixel = design.width / std::min(std::max(viewport.width, 1.0f), design.width);
    const float margin = 2.0f * pixel;
    const Rect frame{0.0f, 0.0f, design.width, design.height};
    const bool comparable = tracking_ && viewport == viewport_;
    const std::size_t sameStart = comparable ? now.sameStart(before) : 0;
    const bool baseLost = base_ > now.closedStart(sameStart);
    if (baseLost) {
        // One of the base's drawings changed: its pixels are no longer this frame's.
        // The steady start is looked for from the next frame on, so that the change
        // itself does not cut it short; this frame, drawn whole, keeps none.
        base_ = 0;
        steadyStart_ = 0;
        steadyFor_ = 0;
    }
    current_ = 1 - current_;
    viewport_ = viewport;
    lastAreas_.clear();
    lastWhole_ = true;
    if (!comparable || whole_) {
        // From nothing, as the reference the tracked frames are checked against; the
        // base stays as it is for the frames after.
        whole_ = false;
        now.replay(view.beginFrame(), 0, now.commands().size());
        view.endFrame();
        return true;
    }
    const bool longerBase = !baseLost && keepsNewBase(now.closedStart(sameStart));
    std::optional<std::vector<Rect>> areas = FrameDamage::between(before, now, sameStart, margin, frame);
    if (areas && areas->empty()) {
        lastWhole_ = false;
        return false;
    }
    Canvas* onLast = areas && !longerBase ? view.beginOnLastFrame() : nullptr;
    if (onLast == nullptr) {
        drawWhole(view, now);
        return true;
    }
    lastWhole_ = false;
    lastAreas_ = *areas;
    for (const Rect& area : lastAreas_) {
        if (!onLast->onlyInside(area, base_ > 0)) {
            base_ = 0;
        }
        now.replay(*onLast, area.expanded(margin), base_);
    }
    view.endFrame();
    return true;
}

// The start shared by every frame of the last SteadyFrames is worth a whole frame
// when it is longer than the base. Where a base holds already, a longer one saves
// only the few drawings it adds, and it is lost with all the base saved as soon as
// one of them changes (the game's player strip, tinted anew at each box): it must
// hold for LongerBaseFrames first.
bool FrameDrawer::keepsNewBase(std::size_t shared)
{
    steadyStart_ = steadyFor_ == 0 ? shared : std::min(steadyStart_, shared);
    ++steadyFor_;
    if (steadyFor_ < (base_ > 0 ? LongerBaseFrames : SteadyFrames)) {
        return false;
    }
    if (steadyStart_ > base_) {
        return true;
    }
    steadyFor_ = 0;
    return false;
}

// A whole frame starts from the base where it holds, and keeps the steady start as
// the new base where that is longer.
void FrameDrawer::drawWhole(View& view, const DrawList& list)
{
    Canvas& canvas = view.beginFrame();
    base_ = base_ > 0 && canvas.startOnBase() ? base_ : 0;
    const std::size_t kept = std::max(base_, steadyStart_);
    list.replay(canvas, base_, kept);
    if (kept > base_) {
        base_ = canvas.keepBase() ? kept : 0;
    }
    list.replay(canvas, kept, list.commands().size());
    view.endFrame();
    steadyFor_ = 0;
}

void FrameDrawer::reset()
{
    lists_[0].clear();
    lists_[1].clear();
    whole_ = true;
    tracking_ = true;
    lastWhole_ = false;
    lastAreas_.clear();
    base_ = 0;
    steadyFor_ = 0;
}

}  // namespace engine
