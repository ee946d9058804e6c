#pragma once

#include "platform/scene/Node.h"
#include "platform/base/Rect.h"

namespace engine {

class Sprite;
class Texture;

// Shows the part of a sprite's picture swept clockwise from twelve o'clock by a
// percentage (0 = nothing, 100 = all). Takes the sprite's texture, rectangle, colour
// and opacity at creation; the sprite itself is not kept.
class RadialProgress : public Node {
public:
    static RadialProgress* create(Sprite* picture);

    void setPercentage(float percent);
    float percentage() const { return percent_; }

    void draw(Canvas& canvas, const Transform& world, const Rgba& tint) override;

protected:
    RadialProgress() = default;
    ~RadialProgress() override;
    bool init(Sprite* picture);
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    Texture* texture_ = nullptr;
    Rect rect_;
    float percent_ = 0.0f;
};

}  // namespace engine
