#pragma once

#include <utility>
#include <vector>

#include "platform/scene/RefCounted.h"

namespace engine {

// Holds the first reference of every object created during a frame and drops them
// all when the frame ends (Director::runFrame calls drain() last). An object nobody
// retained by then is deleted.
class FrameReleasePool {
public:
    static FrameReleasePool& getInstance();

    void add(RefCounted* object);
    // Releases everything added so far, including objects added while draining.
    void drain();
    bool holds(const RefCounted* object) const;

private:
    std::vector<RefCounted*> objects_;
};

// Two-phase creation behind every create() of the engine and the game:
// construct, call init(args...), return null (and delete the object) when init()
// fails, otherwise hand the object to the frame release pool. Game classes write
//     static TitleScene* create() { return engine::create<TitleScene>(); }
// and keep their constructor and init() accessible to this function
// (public, or `template <class T, class... A> friend T* engine::create(A&&...)`).
template <class T, class... Args>
T* create(Args&&... args);

// Hands a fresh object's first reference to the frame release pool (create() does
// this; only needed for objects made with `new` directly).
void releaseAtFrameEnd(RefCounted* object);

template <class T, class... Args>
T* create(Args&&... args)
{
    T* object = new T();
    if (!object->init(std::forward<Args>(args)...)) {
        delete object;
        return nullptr;
    }
    releaseAtFrameEnd(object);
    return object;
}

}  // namespace engine
