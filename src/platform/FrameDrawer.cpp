#include "platform/FrameDrawer.h"

#include <algorithm>
#include <optional>

#include "platform/Canvas.h"
#include "platform/FrameDamage.h"
#include "platform/View.h"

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
    std::optional<std::vector<Rect>> areas;
    if (tracking_ && !whole_ && viewport == viewport_) {
        areas = FrameDamage::between(before, now, margin, frame);
    }
    current_ = 1 - current_;
    viewport_ = viewport;
    whole_ = false;
    Canvas* onLast = areas && !areas->empty() ? view.beginOnLastFrame() : nullptr;
    lastWhole_ = !areas || (!areas->empty() && onLast == nullptr);
    lastAreas_ = areas.value_or(std::vector<Rect>{});
    if (lastWhole_) {
        now.replay(view.beginFrame());
        view.endFrame();
        return true;
    }
    if (onLast == nullptr) {
        return false;
    }
    for (const Rect& area : lastAreas_) {
        onLast->onlyInside(area);
        now.replay(*onLast, area.expanded(margin));
    }
    view.endFrame();
    return true;
}

void FrameDrawer::reset()
{
    lists_[0].clear();
    lists_[1].clear();
    whole_ = true;
    tracking_ = true;
    lastWhole_ = false;
    lastAreas_.clear();
}

}  // namespace engine
