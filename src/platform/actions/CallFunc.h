#pragma once

#include <functional>
#include "platform/actions/InstantAction.h"

namespace engine {

// Calls a function object, on the frame clock like every other step.
class CallFunc : public InstantAction {
public:
    static CallFunc* create(std::function<void()> function);

protected:
    CallFunc() = default;
    bool init(std::function<void()> function);
    void perform(Node& target) override;
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    std::function<void()> function_;
};

}  // namespace engine
