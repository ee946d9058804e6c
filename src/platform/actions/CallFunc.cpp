/*
 * Stores a function and calls it from perform(), once per start of the action.
 */
#include "platform/actions/CallFunc.h"

namespace engine {

CallFunc* CallFunc::create(std::function<void()> function)
{
    return engine::create<CallFunc>(std::move(function));
}

bool CallFunc::init(std::function<void()> function)
{
    function_ = std::move(function);
    return true;
}

void CallFunc::perform(Node&)
{
    // Calling an empty std::function would throw, so it is skipped.
    if (function_) {
        function_();
    }
}

}  // namespace engine
