#pragma once

#include "platform/actions/FadeTo.h"

namespace engine {

// Fades from the current opacity to fully opaque (255).
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float seconds);

protected:
    FadeIn() = default;
    bool init(float seconds) { return FadeTo::init(seconds, 255); }
    template <class T, class... A> friend T* engine::create(A&&...);
};

}  // namespace engine
