/*
 * Objects start with one reference and delete themselves inside the release() that reaches zero,
 * so the caller must not touch them afterwards.
 */
#include "platform/RefCounted.h"

#include <cassert>

#include "platform/FrameReleasePool.h"

namespace engine {

RefCounted::~RefCounted() = default;

void RefCounted::retain()
{
    assert(references_ > 0);
    ++references_;
}

void RefCounted::release()
{
    assert(references_ > 0);
    if (--references_ == 0) {
        delete this;
    }
}

void releaseAtFrameEnd(RefCounted* object)
{
    FrameReleasePool::getInstance().add(object);
}

}  // namespace engine
