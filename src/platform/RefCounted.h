#pragma once

#include <utility>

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
