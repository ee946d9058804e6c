#include "platform/draw/FrameDamage.h"

#include <algorithm>
#include <limits>

#include "platform/draw/DrawList.h"

namespace engine {

namespace {

// How far ahead a drawing is looked for in the other frame: far enough to step over
// the few drawings a frame adds or drops, short enough to cost nothing.
constexpr std::size_t LookAhead = 64;
// Beyond this many rectangles the closest are merged: each costs a pass over the tree.
constexpr std::size_t MostAreas = 12;
// Past this share of the frame, one whole redraw is cheaper than the parts.
constexpr float WholeShare = 0.5f;

}  // namespace

std::optional<std::vector<Rect>> FrameDamage::between(const DrawList& before, const DrawList& now,
                                                      std::size_t sameStart, float margin, const Rect& frame)
{
    if (before.hasLayers() || now.hasLayers()) {
        return std::nullopt;
    }
    const auto& old = before.commands();
    const auto& fresh = now.commands();
    std::vector<Rect> areas;
    const auto changed = [&](const Rect& bounds) {
        if (bounds.empty()) {
            return;  // a drawing wholly clipped or wholly transparent touches nothing
        }
        const Rect area = bounds.expanded(margin).intersection(frame);
        if (!area.empty()) {
            areas.push_back(area);
        }
    };
    const std::size_t first = sameStart;
    std::size_t oldEnd = old.size();
    std::size_t freshEnd = fresh.size();
    while (oldEnd > first && freshEnd > first && now.same(freshEnd - 1, before, oldEnd - 1)) {
        --oldEnd;
        --freshEnd;
    }
    // In between, each old drawing is matched to the next equal one of the new frame,
    // in order; what is matched in order draws the same pixels, the rest is damage.
    std::size_t next = first;
    for (std::size_t i = first; i < oldEnd; ++i) {
        const std::size_t last = std::min(freshEnd, next + LookAhead);
        std::size_t match = next;
        while (match < last && !now.same(match, before, i)) {
            ++match;
        }
        if (match == last) {
            changed(old[i].bounds);
            continue;
        }
        for (; next < match; ++next) {
            changed(fresh[next].bounds);
        }
        next = match + 1;
    }
    for (; next < freshEnd; ++next) {
        changed(fresh[next].bounds);
    }
    merge(areas);
    float total = 0.0f;
    for (const Rect& area : areas) {
        total += area.area();
    }
    if (total > WholeShare * frame.area()) {
        return std::nullopt;
    }
    return areas;
}

// Rectangles whose union costs little more than both become one (the pixels they
// share would be drawn twice), then the closest pairs until few are left. Boxes that
// merely overlap stay apart when their union is much larger: a staircase of the
// board's column markers, each overlapping the next, would otherwise become the
// whole board. An area is drawn from the base whatever was drawn in it before, so
// drawing a shared pixel twice gives the same picture. A pass takes in all it can
// before the next looks again at what grew: a moving board marks a couple of
// hundred boxes a frame.
void FrameDamage::merge(std::vector<Rect>& areas)
{
    bool merged = true;
    while (merged) {
        merged = false;
        for (std::size_t i = 0; i < areas.size(); ++i) {
            for (std::size_t j = i + 1; j < areas.size();) {
                const Rect both = areas[i].united(areas[j]);
                if (both.area() <= 1.25f * (areas[i].area() + areas[j].area())) {
                    areas[i] = both;
                    areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(j));
                    merged = true;
                } else {
                    ++j;
                }
            }
        }
    }
    while (areas.size() > MostAreas) {
        std::size_t bestI = 0;
        std::size_t bestJ = 1;
        float bestCost = std::numeric_limits<float>::max();
        for (std::size_t i = 0; i < areas.size(); ++i) {
            for (std::size_t j = i + 1; j < areas.size(); ++j) {
                const float cost = areas[i].united(areas[j]).area() - areas[i].area() - areas[j].area();
                if (cost < bestCost) {
                    bestCost = cost;
                    bestI = i;
                    bestJ = j;
                }
            }
        }
        areas[bestI] = areas[bestI].united(areas[bestJ]);
        areas.erase(areas.begin() + static_cast<std::ptrdiff_t>(bestJ));
        merge(areas);
    }
}

}  // namespace engine
