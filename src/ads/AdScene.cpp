#include "ads/AdScene.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "ads/AdvertiseManager.h"
#include "platform/actions/CallFunc.h"
#include "platform/actions/Delay.h"
#include "platform/host/Director.h"
#include "platform/draw/DrawNode.h"
#include "platform/draw/Label.h"
#include "platform/draw/RadialProgress.h"
#include "platform/actions/Sequence.h"
#include "platform/draw/Sprite.h"
#include "rules/Global.h"
#include "ui/SceneFactory.h"
#include "ui/ScreenBackground.h"

namespace {

constexpr const char* DiscFile = "touch.webp";
constexpr engine::Rect DiscCell{0.0f, 0.0f, 360.0f, 360.0f};
// The 360-wide cell is drawn 180 wide, a radius of 90, which the backdrop's outer radius of 104
// passes by 14.
constexpr float DiscScale = 0.5f;

// The ring and its percentage are white, and the background is pale: a soft dark
// backdrop a little wider than the ring and a dark edge on the digits let both read.
constexpr float BackdropRadius = 104.0f;
constexpr float BackdropFeather = 2.0f;
// The radii run 104, 102 and so on down to 90, so the soft rim ends where the disc's cell begins.
// With ordinary blending, eight layers of alpha 20 make the middle about 48% black.
constexpr int BackdropRings = 8;
constexpr std::uint8_t BackdropAlpha = 20;

// Dark dots laid over each other, each a little smaller: dark in the middle, soft at the rim.
void addBackdrop(engine::Node* scene, const engine::Vec2& centre)
{
    engine::DrawNode* const backdrop = engine::DrawNode::create();
    for (int ring = 0; ring < BackdropRings; ++ring) {
        backdrop->addDot(centre, BackdropRadius - BackdropFeather * static_cast<float>(ring),
                         {0, 0, 0, BackdropAlpha});
    }
    scene->addChild(backdrop, 0, "progress_backdrop");
}

} // namespace

AdScene* AdScene::create()
{
    return engine::create<AdScene>();
}

bool AdScene::init()
{
    if (!engine::Scene::init()) {
        return false;
    }
    addChild(ScreenBackground::create());
    AdvertiseManager::getInstance()->updateEnable();
    addProgressCircle();
    progress_ = -1.0f;
    startUpdates();
    return true;
}

void AdScene::addProgressCircle()
{
    const engine::Director& director = engine::Director::getInstance();
    const engine::Size visible = director.visibleSize();
    const engine::Vec2 origin = director.visibleOrigin();
    const engine::Vec2 centre{origin.x + visible.width / 2.0f, origin.y + visible.height / 2.0f};

    addBackdrop(this, centre);
    engine::Sprite* const disc = engine::Sprite::create(DiscFile, DiscCell);
    if (disc != nullptr) {
        disc->setColor(engine::Rgb::Black);
        disc->setScale(DiscScale);
        disc->setPosition(centre);
        addChild(disc, 0, "progress_disc");
    }
    engine::Sprite* const fill = engine::Sprite::create(DiscFile, DiscCell);
    engine::RadialProgress* const indicator = fill != nullptr ? engine::RadialProgress::create(fill) : nullptr;
    if (indicator != nullptr) {
        indicator->setScale(DiscScale);
        indicator->setPercentage(0.0f);
        indicator->setPosition(centre);
        addChild(indicator, 0, "progress");
    }
    engine::Label* const text = engine::Label::create(" ", Global::enFont, 48.0f);
    if (text != nullptr) {
        text->setTextColor({255, 255, 255, 255});
        text->setOutline({0, 0, 0, 160}, 3.0f);
        text->setShadow({0, 0, 0, 96}, {2.0f, -2.0f}, 2.0f);
        text->setPosition(centre);
        addChild(text, 0, "progress_text");
    }
}

void AdScene::onEntryTransitionDone()
{
    engine::Scene::onEntryTransitionDone();
    // Not before: the title's clean-up at the end of the fade would drop them.
    SceneFactory::preloadHome();
    progress_ = 0.0f;
}

// The frame time is not used: the circle fills by frames.
void AdScene::update(const float /*seconds*/)
{
    const float shown = std::clamp(progress_, 0.0f, 100.0f);
    if (auto* const indicator = findChild<engine::RadialProgress>("progress")) {
        indicator->setPercentage(shown);
    }
    if (auto* const text = findChild<engine::Label>("progress_text")) {
        char caption[8];
        std::snprintf(caption, sizeof caption, "%.0f", shown);
        text->setText(caption);
    }
    const float before = progress_;
    if (progress_ >= 0.0f && progress_ < 100.0f) {
        progress_ = std::min(progress_ + ProgressStep, 100.0f);
    }
    const float homeAt = 100.0f - HomeAheadFrames * ProgressStep;
    if (before < homeAt && progress_ >= homeAt) {
        buildHome();
    }
    if (progress_ >= 100.0f && !leaving_) {
        leave();
    }
}

// Home is built while the ring fills, not when the cross-fade starts: the fade shows
// it whole from its first frame, and its labels are rendered in the spare time of
// the frames before.
void AdScene::buildHome()
{
    home_ = engine::Retained<engine::Scene>(SceneFactory::createHome());
    if (home_.get() != nullptr) {
        engine::Director::getInstance().renderAheadOf(home_.get());
    }
}

AdScene::~AdScene()
{
    engine::Director::getInstance().stopRenderingAheadOf(home_.get());
}

void AdScene::leave()
{
    leaving_ = true;
    const float wait = static_cast<float>(2.0 * engine::Director::getInstance().frameInterval());
    run(engine::Sequence::create(engine::Delay::create(wait), engine::CallFunc::create([this] {
        // The full ring has said its piece; cross-faded, it would linger over the
        // home screen's middle icon.
        for (const char* part : {"progress_backdrop", "progress_disc", "progress", "progress_text"}) {
            if (engine::Node* const node = findChild(part)) {
                node->setVisible(false);
            }
        }
        engine::Director::getInstance().stopRenderingAheadOf(home_.get());
        if (engine::Scene* const home = home_.get()) {
            engine::Director::getInstance().replaceSceneWithCrossFade(home, CrossFadeSeconds);
        }
    })));
}

// Has to name every file addProgressCircle() loads; the track and the indicator share this one.
std::vector<std::string> AdScene::pictures()
{
    return {DiscFile};
}
