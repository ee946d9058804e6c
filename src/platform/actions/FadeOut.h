#pragma once

#include "platform/actions/FadeTo.h"

namespace engine {

// Fades from the current opacity to fully transparent (0).
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float seconds);

protected:
    FadeOut() = default;
    bool init(float seconds) { return FadeTo::init(seconds, 0); }
    template <class T, class... A> friend T* engine::create(A&&...);
};

}  // namespace engine
