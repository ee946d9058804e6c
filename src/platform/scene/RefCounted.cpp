/*
 * Counts references from the initial one and deletes the object when release() drops the last.
 */
#include "platform/scene/RefCounted.h"

#include <cassert>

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

}  // namespace engine
