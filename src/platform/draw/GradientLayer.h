#pragma once

#include "platform/scene/Node.h"

namespace engine {

// A rectangle shading from `top` at its upper edge to `bottom` at its lower edge
// (alpha included). Anchor (0, 0) like ColorLayer.
class GradientLayer : public Node {
public:
    static GradientLayer* create(const Rgba& top, const Rgba& bottom, const Size& size);

    void draw(Canvas& canvas, const Transform& world, const Rgba& tint) override;

protected:
    GradientLayer() = default;
    bool init(const Rgba& top, const Rgba& bottom, const Size& size);
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    Rgba top_;
    Rgba bottom_;
};

}  // namespace engine
