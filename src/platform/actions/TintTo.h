#pragma once

#include "platform/base/Rgb.h"
#include "platform/actions/TimedAction.h"

namespace engine {

// Changes the node's colour from the current one to `color`.
class TintTo : public TimedAction {
public:
    static TintTo* create(float seconds, const Rgb& color);

protected:
    TintTo() = default;
    bool init(float seconds, const Rgb& color);
    void start(Node* target) override;
    void apply(float progress) override;
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    Rgb from_;
    Rgb to_;
};

}  // namespace engine
