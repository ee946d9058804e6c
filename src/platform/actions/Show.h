/*
 * Declares an instant action without state of its own; perform does the whole work on the node it
 * is given.
 */
#pragma once

#include "platform/actions/InstantAction.h"

namespace engine {

// Makes the node visible.
class Show : public InstantAction {
public:
    static Show* create();

protected:
    Show() = default;
    bool init();
    void perform(Node& target) override;
    template <class T, class... A> friend T* engine::create(A&&...);
};

}  // namespace engine
