/*
 * Declares an action without parameters or state of its own; its init() exists because
 * engine::create() calls one.
 */
#pragma once

#include "platform/actions/InstantAction.h"

namespace engine {

// Makes the node invisible.
class Hide : public InstantAction {
public:
    static Hide* create();

protected:
    Hide() = default;
    bool init();
    void perform(Node& target) override;
    template <class T, class... A> friend T* engine::create(A&&...);
};

}  // namespace engine
