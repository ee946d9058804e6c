#pragma once

#include <cstdint>
#include "platform/actions/TimedAction.h"

namespace engine {

// Changes the opacity from the current value to `opacity`.
class FadeTo : public TimedAction {
public:
    static FadeTo* create(float seconds, std::uint8_t opacity);

protected:
    FadeTo() = default;
    bool init(float seconds, std::uint8_t opacity);
    void start(Node* target) override;
    void apply(float progress) override;
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    float from_ = 0.0f;
    float to_ = 0.0f;
};

}  // namespace engine
