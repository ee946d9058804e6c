#include "platform/scene/FrameReleasePool.h"

#include <algorithm>

namespace engine {

FrameReleasePool& FrameReleasePool::getInstance()
{
    static FrameReleasePool pool;
    return pool;
}

void FrameReleasePool::add(RefCounted* object)
{
    objects_.push_back(object);
}

void FrameReleasePool::drain()
{
    // A release can run a destructor that creates objects of its own: drain until
    // nothing is left.
    while (!objects_.empty()) {
        std::vector<RefCounted*> batch;
        batch.swap(objects_);
        for (RefCounted* object : batch) {
            object->release();
        }
    }
}

bool FrameReleasePool::holds(const RefCounted* object) const
{
    return std::find(objects_.begin(), objects_.end(), object) != objects_.end();
}

void releaseAtFrameEnd(RefCounted* object)
{
    FrameReleasePool::getInstance().add(object);
}

}  // namespace engine
