#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "platform/base/Rect.h"

namespace engine {

class DrawList;

// What changed between two frames: the boxes of the drawings one frame has and the
// other has not (moved, faded, tinted, another picture or text, added, removed, drawn
// in another order), merged into a few rectangles. Every pixel outside them is laid
// down by the same drawings in the same order in both frames, so it is already right.
class FrameDamage {
public:
    // The rectangles (design units, each grown by `margin` for the pixels a drawing's
    // edge may reach, inside `frame`) to redraw; none when nothing changed; nullopt
    // when the whole frame is better redrawn (a layer is open, or most of it changed).
    // `sameStart` is how many first drawings both share (DrawList::sameStart).
    static std::optional<std::vector<Rect>> between(const DrawList& before, const DrawList& now,
                                                    std::size_t sameStart, float margin, const Rect& frame);

private:
    static void merge(std::vector<Rect>& areas);
};

}  // namespace engine
