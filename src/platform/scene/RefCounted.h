#pragma once

namespace engine {

// Intrusive reference counting for everything the scene graph shares: nodes,
// actions, listeners, textures.
//
// Ownership rule the game relies on: an object made by a create() function starts
// with one reference owned by the frame release pool, which drops it at the end of
// the frame. Whoever keeps the object past that frame retains it: a parent
// (addChild), a node running an action (run), a node owning a listener
// (addListener), a cache, or the game itself with retain()/release().
class RefCounted {
public:
    RefCounted(const RefCounted&) = delete;
    RefCounted& operator=(const RefCounted&) = delete;

    void retain();
    // Drops one reference; the object deletes itself when none is left.
    void release();
    int referenceCount() const { return references_; }

protected:
    RefCounted() = default;
    virtual ~RefCounted();

private:
    friend class FrameReleasePool;
    int references_ = 1;
};

}  // namespace engine
