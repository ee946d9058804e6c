/*
 * Builds labels, capsule-shaped buttons and the ad tag as scene nodes and hangs them on a parent
 * the caller supplies. The button and the tag draw their own background and use the same label
 * helper for the caption. Nothing is kept between calls.
 */
#include "ads/sdk/HouseAdsArt.h"

#include "ads/sdk/HouseAdsCatalog.h"
#include "platform/draw/ColorLayer.h"
#include "platform/draw/DrawNode.h"
#include "platform/draw/Label.h"
#include "rules/Global.h"

engine::Node* HouseAdsArt::text(engine::Node* const parent, const std::string& text, const float size,
                                const engine::Rgba& color, const engine::Vec2& at, const engine::Vec2& anchor,
                                const float lineWidth)
{
    const engine::TextAlign align = lineWidth > 0.0f ? engine::TextAlign::Center : engine::TextAlign::Left;
    engine::Label* const label = engine::Label::create(text, Global::jpFont, size, lineWidth, align);
    // Without a label the parent is left untouched, so a caller that uses the result must allow
    // for null.
    if (label == nullptr) {
        return nullptr;
    }
    label->setTextColor(color);
    label->setAnchor(anchor);
    label->setPosition(at);
    parent->addChild(label);
    return label;
}

engine::Node* HouseAdsArt::pill(engine::Node* const parent, const std::string& caption, const engine::Size& size,
                                const engine::Rgba& color, const engine::Rgba& captionColor, const engine::Vec2& at)
{
    // A disc at each end and a bar between them: at 176 × 76 the radius is 38, the discs sit at x
    // 38 and 138, and the bar is 100 wide from x 38. The width must not be less than the height,
    // or the bar's width turns negative.
    const float radius = size.height / 2.0f;
    engine::Node* const button = engine::Node::create();
    button->setContentSize(size);
    button->setPosition(at);
    engine::DrawNode* const ends = engine::DrawNode::create();
    ends->setAnchor({0.0f, 0.0f});
    ends->addDot({radius, radius}, radius, color);
    ends->addDot({size.width - radius, radius}, radius, color);
    button->addChild(ends);
    engine::ColorLayer* const middle = engine::ColorLayer::create(color, {size.width - 2.0f * radius, size.height});
    middle->setPosition(radius, 0.0f);
    button->addChild(middle);
    text(button, caption, size.height * 0.5f, captionColor, {size.width / 2.0f, size.height / 2.0f});
    parent->addChild(button);
    return button;
}

engine::Node* HouseAdsArt::tag(engine::Node* const parent, const engine::Vec2& at)
{
    engine::ColorLayer* const box = engine::ColorLayer::create({255, 255, 255, 220}, {64.0f, 36.0f});
    box->setPosition(at);
    // The result is ignored, so the box is returned even when its label could not be made.
    text(box, HouseAdsCatalog::mark, 26.0f, {90, 90, 90, 255}, {32.0f, 18.0f});
    parent->addChild(box);
    return box;
}
