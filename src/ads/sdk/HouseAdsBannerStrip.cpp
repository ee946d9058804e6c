/*
 * Lays out the banner as one node sized and placed from the visible area: gradient first, then the
 * edge shade, icon, texts, button and tag over it. Positions inside combine fixed offsets from the
 * sides with fractions of the height. A touch listener added last keeps touches on the strip from
 * what lies below.
 */
#include "ads/sdk/HouseAdsBannerStrip.h"

#include "ads/sdk/HouseAdsArt.h"
#include "ads/sdk/HouseAdsCatalog.h"
#include "platform/draw/ColorLayer.h"
#include "platform/host/Director.h"
#include "platform/draw/DrawNode.h"
#include "platform/draw/GradientLayer.h"
#include "platform/draw/Label.h"
#include "platform/input/TouchListener.h"
#include "rules/Global.h"

namespace {

const engine::Rgba White{255, 255, 255, 255};
// Clears the icon, whose outer disc ends at x 96 + 62 = 158.
constexpr float TextLeft = 196.0f;

} // namespace

HouseAdsBannerStrip* HouseAdsBannerStrip::create(const HouseAdsScreen::Banner& banner)
{
    return engine::create<HouseAdsBannerStrip>(banner);
}

bool HouseAdsBannerStrip::init(const HouseAdsScreen::Banner& banner)
{
    const engine::Director& director = engine::Director::getInstance();
    const engine::Size visible = director.visibleSize();
    const engine::Vec2 origin = director.visibleOrigin();
    // Keeps the banner's aspect: 320 × 50 on a visible width of 720 gives a height of 112.5. The
    // banner's width must not be zero.
    const engine::Size size{visible.width, visible.width * banner.size.height / banner.size.width};
    setContentSize(size);
    setAnchor({0.0f, 0.0f});
    // The position is that of the lower-left corner, so a top strip starts its own height below
    // the upper edge: 1920 visible and 168.75 high gives origin.y + 1751.25.
    setPosition(origin.x, banner.atTop ? origin.y + visible.height - size.height : origin.y);

    const HouseAdsCatalog::Creative& ad = HouseAdsCatalog::banner(banner.creative);
    addChild(engine::GradientLayer::create(engine::Rgba(ad.top), engine::Rgba(ad.bottom), size));
    // A shade along the edge that faces the game, so the strip reads as lying on top.
    engine::ColorLayer* const edge = engine::ColorLayer::create({0, 0, 0, 70}, {size.width, 5.0f});
    edge->setPosition(0.0f, banner.atTop ? 0.0f : size.height - 5.0f);
    addChild(edge);

    drawIcon(engine::Rgba(ad.bottom));
    const engine::Rgba shadowed{40, 20, 0, 255};
    HouseAdsArt::text(this, ad.headline, 54.0f, White, {TextLeft, size.height * 0.66f}, {0.0f, 0.5f});
    HouseAdsArt::text(this, ad.text, 36.0f, {255, 246, 230, 255}, {TextLeft, size.height * 0.28f}, {0.0f, 0.5f});
    // At a height of 168.75 the pill reaches up to about 114 and the tag begins at 118.75, so the
    // two stay apart.
    HouseAdsArt::pill(this, HouseAdsCatalog::play, {176.0f, 76.0f}, White, shadowed, {size.width - 136.0f, size.height * 0.45f});
    HouseAdsArt::tag(this, {size.width - 80.0f, size.height - 50.0f});
    takeTouches();
    return true;
}

void HouseAdsBannerStrip::takeTouches()
{
    engine::TouchListener* const touches = engine::TouchListener::create();
    touches->setSwallows(true);
    // Claims just the touches that begin on the strip; for others it returns false, and they go on
    // to the game.
    touches->onBegan = [this](const engine::Touch& touch) { return hitTest(touch.location); };
    addListener(touches);
}

// A white disc holding a 7, the number every erasure adds up to.
void HouseAdsBannerStrip::drawIcon(const engine::Rgba& tileColor)
{
    const float middle = contentSize().height / 2.0f;
    engine::DrawNode* const disc = engine::DrawNode::create();
    disc->setAnchor({0.0f, 0.0f});
    disc->addDot({96.0f, middle}, 62.0f, {255, 255, 255, 255});
    // Covers the white dot but for a ring 10 units wide.
    disc->addDot({96.0f, middle}, 52.0f, tileColor);
    addChild(disc);
    engine::Label* const seven = engine::Label::create("7", Global::lgFont, 72.0f);
    if (seven != nullptr) {
        seven->setPosition(96.0f, middle);
        addChild(seven);
    }
}
