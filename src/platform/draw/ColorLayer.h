#pragma once

#include "platform/scene/Node.h"

namespace engine {

// A filled rectangle. Anchor (0, 0): its position is its lower-left corner. The
// colour's alpha becomes the layer's opacity.
class ColorLayer : public Node {
public:
    // As large as the visible area.
    static ColorLayer* create(const Rgba& color);
    static ColorLayer* create(const Rgba& color, const Size& size);

    void draw(Canvas& canvas, const Transform& world, const Rgba& tint) override;

protected:
    ColorLayer() = default;
    bool init(const Rgba& color, const Size& size);
    template <class T, class... A> friend T* engine::create(A&&...);
};

}  // namespace engine
