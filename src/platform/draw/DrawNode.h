#pragma once

#include <vector>

#include "platform/scene/Node.h"

namespace engine {

// Shapes drawn in the node's own coordinates; for now filled round dots (page
// indicators, medals).
class DrawNode : public Node {
public:
    static DrawNode* create();

    void addDot(const Vec2& centre, float radius, const Rgba& color);
    void clear();

    void draw(Canvas& canvas, const Transform& world, const Rgba& tint) override;

protected:
    DrawNode() = default;
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    struct Dot {
        Vec2 centre;
        float radius;
        Rgba color;
    };
    std::vector<Dot> dots_;
};

}  // namespace engine
