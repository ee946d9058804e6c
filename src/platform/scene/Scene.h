#pragma once

#include "platform/scene/Node.h"

namespace engine {

// The root of what the director shows. Its content size is the visible size and its
// anchor is (0, 0) at the visible origin, so children use design coordinates directly.
class Scene : public Node {
public:
    static Scene* create();
    bool init() override;

    // A scene that plays by keys (the game) keeps arrows, Enter and Space for its own
    // key listener: its buttons answer the pointer only, and the keyboard focus
    // returns with a modal node over it (the pause dialog, the result screen).
    void setKeysForPlay(bool keysForPlay) { keysForPlay_ = keysForPlay; }
    bool keysForPlay() const { return keysForPlay_; }

protected:
    Scene() = default;
    template <class T, class... A> friend T* create(A&&...);

private:
    bool keysForPlay_ = false;
};

}  // namespace engine
