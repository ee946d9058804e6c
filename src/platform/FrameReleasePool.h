#pragma once

#include <vector>

namespace engine {

class RefCounted;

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

}  // namespace engine
