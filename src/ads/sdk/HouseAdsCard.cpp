/*
 * Draws the full-screen card and turns the player's input into a request to close it. Setup stores
 * the screen, draws the panel and then adds the listeners, which rely on the cross and the button
 * that drawing has stored. The cross, the button and the back key lead to the same call on the
 * screen; the card does not remove itself.
 */
#include "ads/sdk/HouseAdsCard.h"

#include <array>
#include <string>

#include "ads/sdk/HouseAdsArt.h"
#include "ads/sdk/HouseAdsCatalog.h"
#include "platform/draw/ColorLayer.h"
#include "platform/host/Director.h"
#include "platform/draw/DrawNode.h"
#include "platform/draw/GradientLayer.h"
#include "platform/input/Key.h"
#include "platform/input/KeyListener.h"
#include "platform/draw/Label.h"
#include "platform/input/Menu.h"
#include "platform/input/MenuItem.h"
#include "platform/input/TouchListener.h"
#include "rules/Global.h"

namespace {

const engine::Rgba White{255, 255, 255, 255};
constexpr engine::Size PanelSize{920.0f, 1320.0f};
constexpr float Frame = 8.0f;
// The radius as drawn; the area that reacts to a touch is half as large again.
constexpr float CrossRadius = 48.0f;

// One disc per block number, 1 to 7.
const std::array<engine::Rgba, 7> BlockColors = {{
    {235, 87, 87, 255},
    {242, 153, 74, 255},
    {230, 190, 50, 255},
    {90, 190, 120, 255},
    {70, 170, 230, 255},
    {70, 110, 220, 255},
    {155, 81, 224, 255},
}};

} // namespace

HouseAdsCard* HouseAdsCard::create(HouseAdsScreen* const screen, const int creative)
{
    return engine::create<HouseAdsCard>(screen, creative);
}

bool HouseAdsCard::init(HouseAdsScreen* const adScreen, const int creative)
{
    // Kept as a plain pointer and used unchecked when the card closes, so it must not be null and
    // must outlive the card.
    screen_ = adScreen;
    const engine::Director& director = engine::Director::getInstance();
    const engine::Size visible = director.visibleSize();
    setContentSize(visible);
    setAnchor({0.0f, 0.0f});
    setPosition(director.visibleOrigin());
    setModal(true);
    addChild(engine::ColorLayer::create({0, 0, 0, 170}, visible));
    drawPanel(creative);
    listen();
    return true;
}

void HouseAdsCard::drawPanel(const int creative)
{
    const HouseAdsCatalog::Creative& ad = HouseAdsCatalog::card(creative);
    const engine::Size visible = contentSize();
    engine::Node* const frame =
        engine::ColorLayer::create(White, {PanelSize.width + 2.0f * Frame, PanelSize.height + 2.0f * Frame});
    // Backs off by the border so that the face, not the frame, is centred: on 1080 × 1920 the
    // frame starts at 72, 292 and the face, 8 further in, at 80, 300.
    frame->setPosition((visible.width - PanelSize.width) / 2.0f - Frame,
                       (visible.height - PanelSize.height) / 2.0f - Frame);
    addChild(frame);
    // Set before the blocks and the close button are made, as both add themselves to it.
    face_ = engine::GradientLayer::create(engine::Rgba(ad.top), engine::Rgba(ad.bottom), PanelSize);
    face_->setPosition(Frame, Frame);
    frame->addChild(face_);

    const float w = PanelSize.width;
    const float h = PanelSize.height;
    HouseAdsArt::tag(face_, {32.0f, h - 68.0f});
    HouseAdsArt::text(face_, "Quillamo", 48.0f, {255, 255, 255, 200}, {w / 2.0f, h * 0.9f});
    HouseAdsArt::text(face_, ad.headline, 88.0f, White, {w / 2.0f, h * 0.76f});
    drawBlocks({w / 2.0f, h * 0.56f});
    // Wraps at 800, which leaves 60 free on either side of the panel.
    HouseAdsArt::text(face_, ad.text, 44.0f, White, {w / 2.0f, h * 0.36f}, {0.5f, 0.5f}, w - 120.0f);
    // The pill's position here does not matter: it is moved into a menu item, which is placed
    // instead.
    addCloseButton(HouseAdsArt::pill(face_, HouseAdsCatalog::close, {400.0f, 120.0f}, White, engine::Rgba(ad.bottom),
                                     {0.0f, 0.0f}),
                   {w / 2.0f, h * 0.12f});

    engine::DrawNode* const cross = engine::DrawNode::create();
    cross->setAnchor({0.0f, 0.0f});
    // The disc is centred on the node's own origin because closes() takes that origin as the
    // middle of the cross.
    cross->addDot({0.0f, 0.0f}, CrossRadius, {40, 40, 40, 230});
    cross->setPosition(w - 24.0f, h - 24.0f);
    face_->addChild(cross);
    HouseAdsArt::text(cross, "×", 64.0f, White, {0.0f, 4.0f});
    closeCross_ = cross;
}

// The close pill is a menu item, so keys and pads reach it as a button; a touch on
// it closes the card as before, when it ends where it began.
void HouseAdsCard::addCloseButton(engine::Node* const pill, const engine::Vec2& at)
{
    // Leaving the parent drops the parent's reference, so this one keeps the pill alive until the
    // menu item has it. The release below balances it, and from then on the item must hold the
    // pill.
    pill->retain();
    pill->removeFromParent();
    engine::MenuItem* const item =
        engine::MenuItem::create(pill, nullptr, [this](engine::MenuItem*) { screen_->closeInterstitial(); });
    pill->release();
    item->setPosition(at);
    engine::Menu* const menu = engine::Menu::create(item);
    menu->setPosition(0.0f, 0.0f);
    face_->addChild(menu);
    closeButton_ = item;
}

// A row of the seven numbers, the game's own pieces.
void HouseAdsCard::drawBlocks(const engine::Vec2& centre)
{
    constexpr float Step = 116.0f;
    engine::DrawNode* const discs = engine::DrawNode::create();
    discs->setAnchor({0.0f, 0.0f});
    face_->addChild(discs);
    for (int i = 0; i < 7; ++i) {
        // The fourth disc sits on the centre: with the centre at 460 the row runs from 112 to 808.
        // Discs of radius 54 at a step of 116 leave 8 between neighbours and stay inside the 920
        // panel.
        const engine::Vec2 at{centre.x + (static_cast<float>(i) - 3.0f) * Step, centre.y};
        discs->addDot(at, 54.0f, White);
        discs->addDot(at, 47.0f, BlockColors[static_cast<std::size_t>(i)]);
        engine::Label* const number = engine::Label::create(std::to_string(i + 1), Global::lgFont, 60.0f);
        if (number != nullptr) {
            number->setPosition(at);
            face_->addChild(number);
        }
    }
}

void HouseAdsCard::listen()
{
    engine::TouchListener* const touches = engine::TouchListener::create();
    touches->setSwallows(true);
    // Claims touches wherever they begin, so that none reaches the game under the veil.
    touches->onBegan = [](const engine::Touch&) { return true; };
    touches->onEnded = [this](const engine::Touch& touch) {
        // Both ends of the touch must lie on a closing spot, though not the same one: from the
        // cross to the button closes the card, while sliding onto the cross from elsewhere does
        // not.
        if (closes(touch.location) && closes(touch.startLocation)) {
            screen_->closeInterstitial();
        }
    };
    addListener(touches);

    engine::KeyListener* const keys = engine::KeyListener::create();
    keys->onReleased = [this](const engine::Key key) {
        if (engine::isBackKey(key)) {
            screen_->closeInterstitial();
        }
    };
    addListener(keys);
}

bool HouseAdsCard::closes(const engine::Vec2& at) const
{
    const engine::Vec2 crossCentre = closeCross_->toWorld({0.0f, 0.0f});
    // Reaches 72 units from the centre where the disc is drawn to 48, so a touch 60 away still
    // counts.
    if ((at - crossCentre).length() <= CrossRadius * 1.5f) {
        return true;
    }
    return closeButton_->hitTest(at);
}
