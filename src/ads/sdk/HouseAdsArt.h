#pragma once

#include <string>

#include "platform/scene/Node.h"
#include "platform/base/Rgba.h"
#include "platform/base/Vec2.h"

// The few shapes both house ads are drawn from. Every function adds what it makes
// to the parent and returns it (null when a font is missing, so the ad still shows).
class HouseAdsArt {
public:
    // A label whose anchor sits at `at` in the parent.
    static engine::Node* text(engine::Node* parent, const std::string& text, float size, const engine::Rgba& color,
                              const engine::Vec2& at, const engine::Vec2& anchor = {0.5f, 0.5f},
                              float lineWidth = 0.0f);

    // A rounded button of the given size centred at `at`, captioned in `captionColor`.
    static engine::Node* pill(engine::Node* parent, const std::string& caption, const engine::Size& size,
                              const engine::Rgba& color, const engine::Rgba& captionColor, const engine::Vec2& at);

    // The small "PR" tag that marks an ad, its lower-left corner at `at`.
    static engine::Node* tag(engine::Node* parent, const engine::Vec2& at);
};
