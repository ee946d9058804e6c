#include "play/GameBanners.h"

#include <cstdio>
#include <string>
#include <vector>

#include "platform/actions/Delay.h"
#include "platform/base/Device.h"
#include "platform/host/Director.h"
#include "platform/actions/FadeOut.h"
#include "platform/actions/FadeTo.h"
#include "platform/input/Key.h"
#include "platform/input/KeyListener.h"
#include "platform/draw/Label.h"
#include "platform/actions/RemoveSelf.h"
#include "platform/actions/ScaleTo.h"
#include "platform/scene/Scene.h"
#include "platform/actions/Sequence.h"
#include "platform/actions/Spawn.h"
#include "platform/draw/Sprite.h"
#include "platform/input/TouchListener.h"
#include "play/DailyGame.h"
#include "play/PlayText.h"
#include "records/AccessSetting.h"
#include "records/PlayData.h"
#include "rules/Global.h"
#include "ui/StoreNotice.h"
#include "ui/Utils.h"

namespace {

constexpr const char* logoImage = "logo.webp";
constexpr float bandWidth = 960.0f;
constexpr float bandHeight = 256.0f;

struct Screen {
    engine::Size size;
    engine::Vec2 origin;
};

Screen visibleScreen()
{
    const engine::Director& director = engine::Director::getInstance();
    return {director.visibleSize(), director.visibleOrigin()};
}

engine::Node* makeLayer(const char* name)
{
    engine::Node* layer = engine::Node::create();
    layer->setName(name);
    return layer;
}

// A band of the logo sheet zooms in from twice its size, stays, and fades away.
void addBand(engine::Node& layer, int band, float wait, float stay)
{
    engine::Sprite* sprite = engine::Sprite::create(logoImage, {0.0f, bandHeight * band, bandWidth, bandHeight});
    if (sprite == nullptr) {
        return;
    }
    const Screen screen = visibleScreen();
    sprite->setPosition(screen.size.width / 2, screen.size.height / 2);
    // With reduced motion the band only fades in.
    sprite->setScale(AccessSetting::reducedMotion ? 1.0f : 2.0f);
    sprite->setOpacity(0);
    sprite->run(engine::Sequence::create(
        engine::Delay::create(wait),
        engine::Spawn::create(engine::ScaleTo::create(0.2f, 1.0f), engine::FadeTo::create(0.2f, 255)),
        engine::Delay::create(stay), engine::FadeOut::create(0.3f), engine::RemoveSelf::create()));
    layer.addChild(sprite);
}

engine::Label* panelText(const std::string& text, float size)
{
    return PlayText::create(text, Global::enFont, size, engine::Rgba{0, 0, 0, 96}, 8);
}

engine::Label* headingText(const std::string& text)
{
    return PlayText::create(text, Global::lgFont, 88, engine::Rgba{255, 255, 255, 48}, 8);
}

constexpr float rankLetterSize = 384.0f;
// Seconds the result screen waits before the rank letter comes in, and those its
// zoom (or, with reduced motion, its fade) lasts.
constexpr float rankWait = 0.25f;
constexpr float rankZoom = 0.25f;
// Seconds the letter's outline takes to come in once the zoom is over.
constexpr float rankOutlineFade = 0.15f;

engine::Label* rankLetter(const std::string& text, const PlayData::Color& color)
{
    return PlayText::create(text, Global::enFont, rankLetterSize, engine::Rgba{0, 0, 0, 96}, 32,
                            engine::Rgba{color.r, color.g, color.b, color.a});
}

// The letter zooms down onto the panel, or only fades in with reduced motion, as a
// copy without the outline lying on it: the outline, wide enough to fill the gaps
// between an E's arms, would show as a dark B under the letter while it is large and
// pale. The outline fades in once the copy has landed, and the copy goes, leaving
// the outlined letter alone.
void bringInRankLetter(engine::Label& rank)
{
    rank.setOpacity(0);
    rank.run(engine::Sequence::create(engine::Delay::create(rankWait + rankZoom),
                                      engine::FadeTo::create(rankOutlineFade, 255)));
    engine::Label* zoom = engine::Label::create(rank.text(), Global::enFont, rankLetterSize);
    if (zoom == nullptr) {
        return;
    }
    zoom->setName("rank_zoom");
    zoom->setTextColor(rank.textColor());
    const engine::Size size = rank.contentSize();
    zoom->setPosition(size.width / 2, size.height / 2);
    zoom->setOpacity(0);
    zoom->setScale(AccessSetting::reducedMotion ? 1.0f : 8.0f);
    zoom->run(engine::Sequence::create(
        engine::Delay::create(rankWait),
        engine::Spawn::create(engine::ScaleTo::create(rankZoom, 1.0f), engine::FadeTo::create(rankZoom, 255)),
        engine::Delay::create(rankOutlineFade), engine::RemoveSelf::create()));
    rank.addChild(zoom);
}

// The caption is anchored by its left edge at one eighth of the width and the value by its right
// edge at seven eighths, so longer numbers grow towards the middle. Either one may fail to be made
// without losing the other.
void addRow(engine::Node& panel, const char* caption, const std::string& value, float y)
{
    const Screen screen = visibleScreen();
    if (engine::Label* label = panelText(caption, 64)) {
        label->setAnchor({0.0f, 0.5f});
        label->setPosition(screen.origin.x + screen.size.width / 8, y);
        panel.addChild(label);
    }
    if (engine::Label* label = panelText(value, 96)) {
        label->setAnchor({1.0f, 0.5f});
        label->setPosition(screen.origin.x + screen.size.width * 7 / 8, y);
        panel.addChild(label);
    }
}

// The touch, key or button that closes a result screen.
void leaveResult()
{
    engine::Director::getInstance().replaceSceneWithFade(DailyGame::createSceneAfterResult(), 0.5f);
}

} // namespace

namespace GameBanners {

std::vector<std::string> pictures()
{
    return {logoImage};
}

void addStartBanner(engine::Scene& scene)
{
    engine::Node* layer = makeLayer(readyName);
    // The first band takes 0.2 + 0.5 + 0.3 = 1.0 second and is gone before the second comes in at
    // goDelay, 1.2 seconds. The second ends at 2.2.
    addBand(*layer, 0, 0.0f, 0.5f);
    addBand(*layer, 1, goDelay, 0.5f);
    scene.addChild(layer, bannerZ);
}

void addEndBanner(engine::Scene& scene, const char* name)
{
    engine::Node* layer = makeLayer(name);
    // Comparing through std::string matches the text and not the pointer. Any name other than
    // clearName gets the failure band. The band lasts 2.5 seconds in all.
    addBand(*layer, std::string(name) == clearName ? 2 : 3, 0.0f, 2.0f);
    scene.addChild(layer, bannerZ);
}

void addResultScreen(engine::Scene& scene, const PlayData& playData, bool cleared, bool saved)
{
    const Screen screen = visibleScreen();
    engine::Node* layer = makeLayer(cleared ? resultName : overName);

    engine::Sprite* greyout = Utils::createRectangle(screen.size.width, screen.size.height, engine::Rgb::Black, 0);
    greyout->setName(cleared ? "gameresult_greyout" : "gameover_greyout");
    greyout->setPosition(screen.size.width / 2, screen.size.height / 2);
    greyout->run(engine::FadeTo::create(0.25f, 128));
    layer->addChild(greyout);

    if (engine::Label* heading = headingText(cleared ? "GAME CLEAR" : "GAME OVER")) {
        heading->setName("result_heading");
        heading->setPosition(screen.size.width / 2, screen.size.height * 3 / 4);
        layer->addChild(heading);
    }
    if (engine::Node* panel = CreatePlayDataLayer(playData)) {
        layer->addChild(panel);
    }
    if (engine::Node* notice = saved ? nullptr : StoreNotice::createUnsavedGameNotice()) {
        notice->setPosition(screen.size.width / 2, screen.size.height * 0.69f);
        layer->addChild(notice);
    }

    auto* touch = engine::TouchListener::create();
    touch->setSwallows(true);
    touch->onBegan = [](const engine::Touch&) {
        leaveResult();
        return true;
    };
    layer->addListener(touch);
    // Keys and pads leave as a touch does: Enter or Space (a pad's A), once released.
    // The screen is modal, so a pad's buttons act as in a menu here.
    layer->setModal(true);
    auto* keys = engine::KeyListener::create();
    keys->onReleased = [](const engine::Key key) {
        if (key == engine::Key::Enter || key == engine::Key::Space) {
            leaveResult();
        }
    };
    layer->addListener(keys);
    scene.addChild(layer, bannerZ);
    engine::Device::keepScreenOn(false);
}

engine::Node* CreatePlayDataLayer(const PlayData& playData)
{
    const Screen screen = visibleScreen();
    engine::Node* panel = engine::Node::create();
    if (panel == nullptr) {
        return nullptr;
    }
    panel->setName("play_data_layer");
    const float h = screen.size.height;
    const float y0 = screen.origin.y;
    char evaluation[32];
    std::snprintf(evaluation, sizeof evaluation, "%3.2f", playData.GetEvaluation());
    addRow(*panel, "SCORE", std::to_string(playData.totalScore), y0 + h * 10 / 16);
    addRow(*panel, "LINE", std::to_string(playData.totalLine), y0 + h * 9 / 16);
    addRow(*panel, "RANK", evaluation, y0 + h * 8 / 16);

    const PlayData::Color color = playData.GetEvaluationTextColor();
    if (engine::Label* rank = rankLetter(playData.GetEvaluationText(), color)) {
        rank->setName("rank_letter");
        rank->setPosition(screen.origin.x + screen.size.width / 2, y0 + h * 6 / 16);
        bringInRankLetter(*rank);
        panel->addChild(rank);
    }
    return panel;
}

std::vector<engine::Retained<engine::Label>> createResultLabelsAhead()
{
    // Fonts, sizes and outlines must stay the same as in addResultScreen and CreatePlayDataLayer,
    // and the texts must hold every character shown there. A new caption, or a size changed in
    // only one place, would bring the rendering cost back to the result screen.
    std::vector<engine::Label*> made = {headingText("GAME CLEAR GAME OVER"), panelText("SCORE LINE RANK", 64),
                                        panelText("0123456789.", 96)};
    // A letter a label: at this size one outlined letter is a frame's fair share.
    for (float evaluation = 0.0f; evaluation <= 100.0f; evaluation += 20.0f) {
        const PlayData::TextColorPair& rank = PlayData::EvaluationTextColorPair(evaluation);
        made.push_back(rankLetter(rank.first, rank.second));
    }
    // These labels are given no parent node, so the returned Retained entries are what holds them
    // until the caller drops them. Labels that could not be made are skipped.
    std::vector<engine::Retained<engine::Label>> labels;
    for (engine::Label* label : made) {
        if (label != nullptr) {
            labels.emplace_back(label);
        }
    }
    return labels;
}

} // namespace GameBanners
