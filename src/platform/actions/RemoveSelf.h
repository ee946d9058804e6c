#pragma once

#include "platform/actions/InstantAction.h"

namespace engine {

// Removes the node from its parent (which usually ends it).
class RemoveSelf : public InstantAction {
public:
    static RemoveSelf* create();

protected:
    RemoveSelf() = default;
    bool init();
    void perform(Node& target) override;
    template <class T, class... A> friend T* engine::create(A&&...);
};

}  // namespace engine
