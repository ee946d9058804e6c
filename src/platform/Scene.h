#pragma once

#include "platform/Node.h"

namespace engine {

// The root of what the director shows. Its content size is the visible size and its
// anchor is (0, 0) at the visible origin, so children use design coordinates directly.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;

protected:
    Scene() = default;
    template <class T, class... A> friend T* create(A&&...);
};

}  // namespace engine
