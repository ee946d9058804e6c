/*
 * Keeps the handed-over services in one function-local static record that attach() fills and the
 * getters read through attached(). A null scheduler marks the record as empty; a getter then runs
 * the stored maker, which has to call attach() before it returns.
 */
#include "platform/scene/NodeServices.h"

#include <cassert>
#include <utility>

namespace engine {

namespace {

struct Attached {
    Scheduler* scheduler = nullptr;
    ListenerRegistry* listeners = nullptr;
    NodeServices::VisibleArea visibleArea;
    NodeServices::PixelsPerUnit pixelsPerUnit;
    void (*make)() = nullptr;
};

Attached& services()
{
    // Built on the first call, so a setMaker() run while another file's statics are being
    // initialised finds it ready.
    static Attached attached;
    return attached;
}

// What was handed over, made first when nothing was yet.
Attached& attached()
{
    Attached& s = services();
    if (s.scheduler == nullptr && s.make != nullptr) {
        // This fills the record s refers to, so the assert sees the new scheduler.
        s.make();
    }
    assert(s.scheduler != nullptr);
    return s;
}

}  // namespace

void NodeServices::attach(Scheduler& scheduler, ListenerRegistry& listeners, VisibleArea visibleArea,
                          PixelsPerUnit pixelsPerUnit)
{
    Attached& s = services();
    s.scheduler = &scheduler;
    s.listeners = &listeners;
    s.visibleArea = std::move(visibleArea);
    s.pixelsPerUnit = std::move(pixelsPerUnit);
}

bool NodeServices::setMaker(void (*make)())
{
    services().make = make;
    return true;
}

Scheduler& NodeServices::scheduler()
{
    return *attached().scheduler;
}

ListenerRegistry& NodeServices::listeners()
{
    return *attached().listeners;
}

Rect NodeServices::visibleArea()
{
    return attached().visibleArea();
}

float NodeServices::pixelsPerUnit()
{
    return attached().pixelsPerUnit();
}

}  // namespace engine
