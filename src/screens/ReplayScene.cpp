/*
 * Plays a recorded game on the game's own play screen, with a bar of controls above it. update
 * calls advance up to view_.speed times a frame, and each advance steps the ReplaySession and
 * brings the board in line with it. The session is only stepped forward, so a jump in either
 * direction replaces the scene with a new one that plays silently up to the wanted frame. view_
 * carries frame, speed and pause over to that scene, and leaving_ makes sure that only one scene
 * change is started.
 */
#include "screens/ReplayScene.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "platform/host/Director.h"
#include "platform/input/KeyListener.h"
#include "platform/draw/Label.h"
#include "play/GameBanners.h"
#include "play/GameMainScene.h"
#include "rules/Global.h"
#include "screens/ReplayInputDisplay.h"
#include "screens/ReplayText.h"
#include "ui/DialogButton.h"
#include "ui/VisibleArea.h"

namespace {

// Puts the bar, its labels and the key display on one layer of their own.
constexpr int barZ = 900;
constexpr float buttonScale = 0.5f;
// Four wide characters fit the square at this size.
constexpr float captionSize = 52.0f;
// Divides the width into equal columns in addBar, so it must match the number of buttons added
// there.
constexpr int buttons = 8;
// Ten seconds, counted in frames of the game's rate.
constexpr long seekFrames = 10L * Global::FPS;
constexpr engine::Rgba outline{0, 0, 0, 160};

// Whole seconds, rounded down: 75 seconds of frames become "1:15", and 5 seconds "0:05".
std::string clockOf(long frame)
{
    const long seconds = frame / Global::FPS;
    char text[32];
    std::snprintf(text, sizeof text, "%ld:%02ld", seconds / 60, seconds % 60);
    return text;
}

engine::Label* addLabel(engine::Node& parent, float size, const engine::Vec2& at, const engine::Vec2& anchor)
{
    engine::Label* const label = engine::Label::create(" ", Global::ttFont, size);
    if (label != nullptr) {
        label->setOutline(outline, 6);
        label->setAnchor(anchor);
        label->setPosition(at);
        parent.addChild(label, barZ);
    }
    return label;
}

} // namespace

ReplayScene* ReplayScene::create(std::shared_ptr<const ReplayData> replay, Back back, View view)
{
    return engine::create<ReplayScene>(std::move(replay), std::move(back), view);
}

// Opens at view.frame: the replay is played there without drawing, then the play
// screen is built on the board it reached.
bool ReplayScene::init(std::shared_ptr<const ReplayData> replay, Back back, View view)
{
    if (!Scene::init() || replay == nullptr) {
        return false;
    }
    data_ = std::move(replay);
    back_ = std::move(back);
    view_ = view;
    // The session is made from the data that data_ holds, so data_ has to be set first.
    replay_ = std::make_unique<ReplaySession>(*data_);
    // Ends at the wanted frame or when the replay can go no further; the frame really reached is
    // then written back to view_.
    while (replay_->frame() < view_.frame && replay_->step()) {
    }
    view_.frame = replay_->frame();
    GameSession& game = replay_->session();
    controls_.init();
    if (!playScreen_.build(*this, game, controls_)) {
        return false;
    }
    // The game's own pause button has nothing to pause here.
    if (engine::Node* const menu = findChild("menu_button")) {
        menu->removeFromParent();
    }
    playScreen_.changeBackground(game.gameLevel, false);
    playScreen_.play(*this, game);
    playScreen_.refresh(game, controls_);
    // A part begins on the frame the viewer opens at, or on the one it has just
    // played to open anew there.
    if (replay_->ended()) {
        showEnd();
    } else if (replay_->frame() - replay_->startFrame() <= 1) {
        GameBanners::addStartBanner(*this);
    }
    // refreshBar uses the labels and buttons made here without checks, so a failure has to end
    // init before that call.
    if (!addBar()) {
        return false;
    }
    auto* const keys = engine::KeyListener::create();
    keys->onReleased = [this](engine::Key key) {
        if (engine::isBackKey(key)) {
            goBack();
        }
    };
    addListener(keys);
    refreshBar();
    startUpdates();
    return true;
}

bool ReplayScene::addBar()
{
    const VisibleArea area = VisibleArea::get();
    const float top = area.origin.y + area.size.height;
    const float y = top - 150.0f;
    const float width = area.size.width / buttons;
    // The centre of column i: at a width of 1080 each column is 135 wide, and the first centre is
    // 67.5 from the left.
    const auto x = [&area, width](int i) { return area.origin.x + width * (static_cast<float>(i) + 0.5f); };
    addButton(ReplayText::restart, x(0), y, [this] { seek(0); }, engine::Key::Unknown);
    addButton(ReplayText::back10, x(1), y, [this] { seek(view_.frame - seekFrames); }, engine::Key::Unknown);
    pauseButton_ = addButton(ReplayText::pause, x(2), y, [this] { togglePause(); }, engine::Key::P);
    addButton(ReplayText::step, x(3), y, [this] { stepFrame(); }, engine::Key::F);
    addButton(ReplayText::ahead10, x(4), y, [this] { seek(view_.frame + seekFrames); }, engine::Key::Unknown);
    speedButton_ = addButton("×1", x(5), y, [this] { changeSpeed(); }, engine::Key::S);
    addButton(ReplayText::playOn, x(6), y, [this] { playOn(); }, engine::Key::Unknown);
    addButton(ReplayText::back, x(7), y, [this] { goBack(); }, engine::Key::Unknown);
    clock_ = addLabel(*this, 44, {area.origin.x + 24.0f, top - 50.0f}, {0.0f, 0.5f});
    state_ = addLabel(*this, 44, {area.origin.x + area.size.width - 24.0f, top - 50.0f}, {1.0f, 0.5f});
    input_ = ReplayInputDisplay::create();
    if (input_ == nullptr || pauseButton_ == nullptr || speedButton_ == nullptr || clock_ == nullptr
        || state_ == nullptr) {
        return false;
    }
    state_->setName("replay_state");
    input_->setAnchor({0.0f, 0.0f});
    input_->setPosition(area.origin.x + 24.0f, area.origin.y + 40.0f);
    addChild(input_, barZ);
    return true;
}

DialogButton* ReplayScene::addButton(const char* caption, float x, float y, std::function<void()> action,
                                     engine::Key key)
{
    DialogButton* const button = DialogButton::createButton(DialogButton::KIND_SQUARE, DialogButton::ENABLED);
    if (button == nullptr) {
        return nullptr;
    }
    button->setTitleText(caption);
    button->setTitleSize(captionSize);
    button->setScale(buttonScale);
    button->setPosition(x, y);
    button->setCallback([action = std::move(action)](engine::Node*) { action(); });
    // Key::Unknown stands for a button without a keyboard shortcut.
    if (key != engine::Key::Unknown) {
        button->addShortcut(key);
    }
    addChild(button, barZ);
    return button;
}

void ReplayScene::update(float)
{
    if (leaving_ || view_.paused) {
        return;
    }
    // At speed 4 up to four frames are played in one update. leaving_ is tested each time, since
    // advance can itself start a scene change.
    for (int i = 0; i < view_.speed && !leaving_; ++i) {
        if (!advance()) {
            // A failed advance pauses the viewer at the end of the replay, but not when it failed
            // because seek is opening a new scene.
            view_.paused = !leaving_;
            break;
        }
    }
    refreshBar();
}

// One frame on screen: the frame's events played, the board brought in line. A
// resumed part starts its board anew, so the viewer opens again there.
bool ReplayScene::advance()
{
    // Both are read before the step, so that afterwards a new start or a fresh end can be told
    // from one already handled.
    const int starts = replay_->starts();
    const bool wasEnded = replay_->ended();
    if (!replay_->step()) {
        return false;
    }
    view_.frame = replay_->frame();
    // The false stops update from playing further frames on a board that is about to be replaced.
    if (replay_->starts() != starts) {
        seek(view_.frame);
        return false;
    }
    GameSession& game = replay_->session();
    if (replay_->ended() && !wasEnded) {
        showEnd();
    }
    playScreen_.play(*this, game);
    playScreen_.refresh(game, controls_);
    return true;
}

// Hides the board before the banner goes up. Called once when the end is reached, and from init
// when the viewer opens on an ended game.
void ReplayScene::showEnd()
{
    GameSession& game = replay_->session();
    playScreen_.hideBoard(game);
    GameBanners::addEndBanner(*this, game.phase == GamePhase::Clear ? GameBanners::clearName : GameBanners::failedName);
}

void ReplayScene::refreshBar()
{
    clock_->setText(clockOf(view_.frame) + " / " + clockOf(replay_->frames()));
    const bool atEnd = replay_->ended() || replay_->frame() >= replay_->frames();
    std::string state = view_.paused ? ReplayText::paused : ReplayText::playing;
    if (atEnd) {
        // Once the end banner has gone, this still says how the game ended.
        state = (replay_->session().phase == GamePhase::Clear ? ReplayText::cleared : ReplayText::ended).get();
    }
    state_->setText(std::string(ReplayText::replay) + "  " + state);
    pauseButton_->setTitleText(view_.paused ? ReplayText::play : ReplayText::pause);
    speedButton_->setTitleText("×" + std::to_string(view_.speed));
    input_->show(replay_->lastCommand());
}

void ReplayScene::togglePause()
{
    view_.paused = !view_.paused;
    refreshBar();
}

void ReplayScene::stepFrame()
{
    view_.paused = true;
    // Pausing first keeps update from moving on by itself after the single frame. The step may
    // open a new scene, and the bar is then left alone.
    advance();
    if (!leaving_) {
        refreshBar();
    }
}

void ReplayScene::seek(long frame)
{
    if (leaving_) {
        return;
    }
    // A copy, so speed and pause go along to the new scene. The frame is held between 0 and the
    // replay's length, so a jump back near the start lands on frame 0.
    View there = view_;
    there.frame = std::clamp(frame, 0L, replay_->frames());
    leaving_ = true;
    engine::Director::getInstance().replaceScene(create(data_, back_, there));
}

void ReplayScene::changeSpeed()
{
    // Goes 1, 2, 4 and back to 1.
    view_.speed = view_.speed >= 4 ? 1 : view_.speed * 2;
    refreshBar();
}

// A practice game from the board shown: it keeps no records, no snapshot, no replay.
void ReplayScene::playOn()
{
    // An ended game has nothing left to play on from, so the button does nothing then.
    if (leaving_ || replay_->ended()) {
        return;
    }
    leaving_ = true;
    engine::Director::getInstance().replaceSceneWithFade(GameMainScene::createPractice(replay_->session().snapshot()),
                                                         0.5f, engine::Rgb::Black);
}

void ReplayScene::goBack()
{
    if (leaving_) {
        return;
    }
    leaving_ = true;
    // back_ makes the scene to return to only now, and seek hands it on to each new viewer, so the
    // way back survives any number of jumps.
    engine::Director::getInstance().replaceSceneWithFade(back_(), 0.5f, engine::Rgb::Black);
}
