/*
 * Draws the swept part of a picture as a fan of triangles around its centre. init() copies what it
 * needs from the sprite and takes its own reference on the texture, which the destructor gives
 * back. draw() turns the percentage into an angle, lists the angles where the outline starts,
 * bends and ends, and has edgePoint() place each on the rectangle's edge.
 */
#include "platform/draw/RadialProgress.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/base/Canvas.h"
#include "platform/draw/Sprite.h"
#include "platform/draw/Texture.h"

namespace engine {

namespace {

constexpr float fullTurn = 2.0f * std::numbers::pi_v<float>;

// Where a ray from the centre at `angle` (clockwise from straight up) leaves a box
// of half-size (hw, hh), relative to the centre.
Vec2 edgePoint(float angle, float hw, float hh)
{
    const float sine = std::sin(angle);
    const float cosine = std::cos(angle);
    // The nearer side stops the ray. A ray almost parallel to a side never reaches it, hence
    // INFINITY; sine and cosine are not both near zero, so one distance is finite. At angle 0 the
    // result is (0, hh).
    const float alongX = std::abs(sine) > 1e-6f ? hw / std::abs(sine) : INFINITY;
    const float alongY = std::abs(cosine) > 1e-6f ? hh / std::abs(cosine) : INFINITY;
    const float distance = std::min(alongX, alongY);
    return {sine * distance, cosine * distance};
}

}  // namespace

RadialProgress* RadialProgress::create(Sprite* picture)
{
    return engine::create<RadialProgress>(picture);
}

bool RadialProgress::init(Sprite* picture)
{
    if (picture == nullptr) {
        return false;
    }
    // A sprite without a texture is accepted and gives a plain fan; only a null sprite fails.
    texture_ = picture->texture();
    if (texture_ != nullptr) {
        texture_->retain();
    }
    rect_ = picture->textureRect();
    setContentSize(picture->contentSize());
    setColor(picture->color());
    setOpacity(picture->opacity());
    setBlend(picture->blend());
    return Node::init();
}

RadialProgress::~RadialProgress()
{
    if (texture_ != nullptr) {
        texture_->release();
    }
}

void RadialProgress::setPercentage(float percent)
{
    percent_ = std::clamp(percent, 0.0f, 100.0f);
}

void RadialProgress::draw(Canvas& canvas, const Transform& world, const Rgba& tint)
{
    if (percent_ <= 0.0f) {
        return;
    }
    const Size size = contentSize();
    const float hw = size.width / 2.0f;
    const float hh = size.height / 2.0f;
    const float sweep = fullTurn * percent_ / 100.0f;
    // The arguments are x first because angles run from straight up: 45 degrees for a square,
    // about 63 for a box twice as wide as high.
    const float corner = std::atan2(hw, hh);
    std::vector<float> angles{0.0f};
    // The corners come in clockwise order, and those already passed become rim points; without
    // them a triangle would cut straight across the corner. At 50% of a square the list is 0, 45,
    // 135 and 180 degrees, which makes three triangles.
    for (const float cornerAngle : {corner, fullTurn / 2.0f - corner, fullTurn / 2.0f + corner, fullTurn - corner}) {
        if (cornerAngle < sweep) {
            angles.push_back(cornerAngle);
        }
    }
    angles.push_back(sweep);

    const Size image = texture_ != nullptr ? texture_->size() : Size{1, 1};
    // One local unit counts as one image pixel, so the picture fits rect_ only while the content
    // size equals the rectangle's size.
    const auto vertexAt = [&](const Vec2& local) {
        // Texture rows run down while local y runs up.
        const Vec2 uv = texture_ != nullptr ? Vec2{(rect_.x + local.x) / image.width,
                                                   (rect_.y + size.height - local.y) / image.height}
                                            : Vec2{0, 0};
        return Vertex{world.apply(local), tint, uv};
    };
    std::vector<Vertex> vertices{vertexAt({hw, hh})};
    std::vector<int> indices;
    for (const float angle : angles) {
        const Vec2 edge = edgePoint(angle, hw, hh);
        vertices.push_back(vertexAt({hw + edge.x, hh + edge.y}));
        const int last = static_cast<int>(vertices.size()) - 1;
        // Vertex 0 is the centre, so the first triangle needs two rim points: {0, 1, 2}, then {0,
        // 2, 3}, sharing an edge.
        if (last >= 2) {
            indices.insert(indices.end(), {0, last - 1, last});
        }
    }
    canvas.drawTriangles(texture_, vertices, indices, blend());
}

}  // namespace engine
