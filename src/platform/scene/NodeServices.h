#pragma once

#include <functional>

#include "platform/base/Rect.h"

namespace engine {

class ListenerRegistry;
class Scheduler;

// What every node runs on: the scheduler of its updates and actions, the registry
// of its listeners, the visible area a scene and a full-screen layer fill, and the
// frame's pixels per design unit, at which labels render their text. The
// director hands over its own when it is made, so the node tree reaches no director
// and builds below it.
//
// The director is made on first use, and a node may be the first user (a picture
// drawn straight onto a canvas, no frame run): the director's source names how to
// make it (setMaker, at start-up), and the first service asked of an empty hand-over
// makes it, as the node's own call to the director did.
class NodeServices {
public:
    using VisibleArea = std::function<Rect()>;
    using PixelsPerUnit = std::function<float()>;
    static void attach(Scheduler& scheduler, ListenerRegistry& listeners, VisibleArea visibleArea,
                       PixelsPerUnit pixelsPerUnit);
    static bool setMaker(void (*make)());

    static Scheduler& scheduler();
    static ListenerRegistry& listeners();
    // In design coordinates: the visible origin and size.
    static Rect visibleArea();
    // Frame pixels per design unit where the frame is drawn above the design size;
    // 1 at it and below.
    static float pixelsPerUnit();
};

}  // namespace engine
