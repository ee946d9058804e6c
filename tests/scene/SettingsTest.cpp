// The settings screen on the headless engine: its rows driven by keys and touch,
// each change heard or seen at once and kept in the store, the pad's A/B layout,
// and the game pausing when the window loses the focus.
#include "condition/GlobalControlData.h"
#include "NodeSearch.h"
#include "ScreenFixture.h"

#include "platform/host/Audio.h"
#include "platform/input/EventDispatcher.h"
#include "platform/input/FocusNavigator.h"
#include "platform/input/GamepadKeys.h"
#include "platform/store/KeyValueStore.h"
#include "platform/input/MenuItem.h"
#include "platform/input/WindowFocus.h"
#include "play/GameMainScene.h"
#include "records/AccessSetting.h"
#include "records/GamepadSetting.h"
#include "records/SoundSetting.h"
#include "screens/SettingsScene.h"
#include "ui/KeyBindings.h"
#include "ui/KeyBindingsPanel.h"
#include "ui/KeyCaptureDialog.h"
#include "ui/SettingChoice.h"
#include "ui/SettingSlider.h"
#include "ui/SettingsPanel.h"
#include "ui/SoundToggle.h"

namespace {

class SettingsTest : public ScreenFixture {
protected:
    void SetUp() override
    {
        ScreenFixture::SetUp();
        SoundSetting::Load();
        AccessSetting::reset();
        GamepadSetting::swapped = false;
        engine::Director::getInstance().pads().setSwapped(false);
    }

    void TearDown() override
    {
        AccessSetting::reset();
        KeyBindings::restoreDefaults();
        GamepadSetting::swapped = false;
        engine::Director::getInstance().pads().setSwapped(false);
        if (SoundSetting::muted) {
            SoundToggle::toggleMute();
        }
        ScreenFixture::TearDown();
    }

    template <class Row>
    Row* row(SettingsScene* scene, std::size_t index)
    {
        return dynamic_cast<Row*>(scene->panel()->rows().at(index));
    }

    static int stored(const char* key) { return engine::KeyValueStore::getInstance().getInteger(key, -1); }

    static engine::FocusNavigator& focus() { return engine::Director::getInstance().focus(); }
};

// Every control of the settings and of the bindings is reached by the keys (and so
// by a pad), in screen order.
TEST_F(SettingsTest, TheKeysReachEveryControlInScreenOrder)
{
    const auto captions = [] {
        std::vector<std::string> shown;
        for (const engine::MenuItem* item : focus().order()) {
            const auto* label = nodesearch::findFirst<engine::Label>(*item);
            shown.push_back(label ? label->text() : "?");
        }
        return shown;
    };
    SettingsScene* scene = start(SettingsScene::create());
    const std::vector<std::string> settings = {"−", "+", "−", "+", "オフ", "−", "+", "−", "+", "オフ",
                                               "標準", "オン", "変更", "標準", "OK"};
    EXPECT_EQ(captions(), settings);
    KeyBindingsPanel::createPanel(true, scene->panel());
    step();
    std::vector<std::string> bindings;
    for (int action = 0; action < KeyBindings::ActionCount; ++action) {
        bindings.insert(bindings.end(), {"変更", "追加"});
    }
    bindings.insert(bindings.end(), {"初期設定に戻す", "OK"});
    EXPECT_EQ(captions(), bindings) << "the panel keeps the focus among its own";
}

// The first key shows the focus on the first row's −; Enter steps the volume down
// by one step, → and Enter twice step it up by two. Each step is heard and kept.
TEST_F(SettingsTest, KeysStepAVolumeWhichIsHeardAndKeptAtOnce)
{
    SettingsScene* scene = start(SettingsScene::create());
    auto* effects = row<SettingSlider>(scene, 0);
    ASSERT_NE(effects, nullptr);
    const int before = effects->value();
    press(engine::Key::Down);
    press(engine::Key::Enter);
    EXPECT_EQ(effects->value(), before - 10);
    EXPECT_EQ(stored("SoundEffectsVolume"), before - 10);
    EXPECT_FLOAT_EQ(engine::Audio::getInstance().effectsVolume(), static_cast<float>(before - 10) / 100.0f);
    press(engine::Key::Right);
    press(engine::Key::Enter);
    press(engine::Key::Enter);
    EXPECT_EQ(effects->value(), before + 10);
    EXPECT_EQ(stored("SoundEffectsVolume"), before + 10);
}

// Dragged along its bar, a slider follows the finger to both ends and is kept
// when the finger lifts.
TEST_F(SettingsTest, ASliderFollowsADragToBothEndsAndKeepsItOnRelease)
{
    SettingsScene* scene = start(SettingsScene::create());
    auto* delay = row<SettingSlider>(scene, 3);
    ASSERT_NE(delay, nullptr);
    engine::Node* track = delay->findChild("slider_track");
    const engine::Vec2 middle = track->toWorld({track->contentSize().width / 2.0f, track->contentSize().height / 2.0f});
    const float half = track->contentSize().width / 2.0f;
    waitForTheGuard();
    runner().touchDown(middle);
    step();
    EXPECT_EQ(delay->value(), AccessSetting::maxRepeatDelay / 2);
    runner().touchMove({middle.x - 2.0f * half, middle.y});
    step();
    EXPECT_EQ(AccessSetting::repeatDelay, 0) << "0 is allowed";
    EXPECT_EQ(stored("KeyRepeatDelay"), -1) << "kept once the finger lifts";
    runner().touchMove({middle.x + 2.0f * half, middle.y});
    runner().touchUp({middle.x + 2.0f * half, middle.y});
    step();
    EXPECT_EQ(AccessSetting::repeatDelay, AccessSetting::maxRepeatDelay);
    EXPECT_EQ(stored("KeyRepeatDelay"), AccessSetting::maxRepeatDelay);
}

// The row and the M key are one switch: each follows the other.
TEST_F(SettingsTest, TheMuteRowAndTheMKeyAreTheSameSwitch)
{
    SettingsScene* scene = start(SettingsScene::create());
    auto* mute = row<SettingChoice>(scene, 2);
    ASSERT_NE(mute, nullptr);
    const auto caption = [mute] {
        return std::string(mute->button()->normalImage()->findChild<engine::Label>("title_text")->text());
    };
    EXPECT_EQ(caption(), "オフ");
    SoundToggle::toggleMute();  // what M does on every screen
    step();
    EXPECT_TRUE(SoundSetting::muted);
    EXPECT_EQ(caption(), "オン");
    waitForTheGuard();
    tap(mute->button());
    EXPECT_FALSE(SoundSetting::muted);
    EXPECT_FALSE(engine::Audio::getInstance().muted());
    EXPECT_EQ(caption(), "オフ");
}

TEST_F(SettingsTest, ThePadsTradeAAndBAtOnceAndTheLayoutIsKept)
{
    SettingsScene* scene = start(SettingsScene::create());
    auto* layout = row<SettingChoice>(scene, scene->panel()->rows().size() - 1);
    ASSERT_NE(layout, nullptr);
    waitForTheGuard();
    tap(layout->button());
    EXPECT_TRUE(engine::Director::getInstance().pads().isSwapped());
    EXPECT_EQ(stored("GamepadSwapAB"), 1);
    GamepadSetting::swapped = false;
    GamepadSetting::Load();
    EXPECT_TRUE(GamepadSetting::swapped);
}

TEST_F(SettingsTest, OkAndTheBackKeyGoHome)
{
    for (const bool byKey : {false, true}) {
        SettingsScene* scene = start(SettingsScene::create());
        if (byKey) {
            pressBack();
        } else {
            waitForTheGuard();
            tap(findButton(scene, "OK"));
        }
        step(40);
        EXPECT_EQ(running()->findChild(SettingsPanel::LayerName), nullptr) << (byKey ? "Esc" : "OK");
        EXPECT_NE(dynamic_cast<SettingsScene*>(running()), scene);
    }
}

// Esc cancels a key capture, then closes the bindings, then leaves the screen.
TEST_F(SettingsTest, EscTakesBackOneStepAtATime)
{
    SettingsScene* scene = start(SettingsScene::create());
    KeyBindingsPanel* bindings = KeyBindingsPanel::createPanel(true, scene->panel());
    KeyCaptureDialog::createDialog(KeyBindings::Catch, false, nullptr, bindings);
    step();
    pressBack();
    EXPECT_EQ(bindings->findChild(KeyCaptureDialog::LayerName), nullptr);
    EXPECT_EQ(scene->panel()->findChild(KeyBindingsPanel::LayerName), bindings) << "one step only";
    EXPECT_EQ(KeyBindings::keysOf(KeyBindings::Catch).size(), 1u) << "Esc is no one's key";
    pressBack();
    EXPECT_EQ(scene->panel()->findChild(KeyBindingsPanel::LayerName), nullptr);
    EXPECT_EQ(running(), scene);
    pressBack();
    step(40);
    EXPECT_NE(running(), scene);
}

// Losing the window's focus pauses a game in play unless the player turned it off.
TEST_F(SettingsTest, LosingTheWindowsFocusPausesAGameUnlessTurnedOff)
{
    for (const bool pauses : {true, false}) {
        SCOPED_TRACE(pauses ? "on" : "off");
        AccessSetting::pauseOnFocusLoss = pauses;
        GameMainScene* game = start(GameMainScene::create({GlobalControlData::gameCondition, false, GameSetting::operationMode}));
        step(240);
        engine::Director::getInstance().events().dispatch(engine::WindowFocus::lostEvent);
        step();
        EXPECT_EQ(engine::Director::getInstance().isPaused(), pauses);
        EXPECT_EQ(game->findChild("Pause") != nullptr, pauses);
        engine::Director::getInstance().events().dispatch(engine::WindowFocus::gainedEvent);
        step();
        EXPECT_EQ(engine::Director::getInstance().isPaused(), pauses) << "the game waits for the player";
        engine::Director::getInstance().resume();
    }
}

// A key of another action is refused and said; a free one is bound and kept in
// the store.
TEST_F(SettingsTest, ARetakenKeyIsSaidAndAFreeOneBindsAndPlays)
{
    SettingsScene* settings = start(SettingsScene::create());
    KeyBindingsPanel* panel = KeyBindingsPanel::createPanel(true, settings->panel());
    ASSERT_NE(panel, nullptr);
    auto* capture = KeyCaptureDialog::createDialog(KeyBindings::Catch, true, nullptr, panel);
    ASSERT_NE(capture, nullptr);
    step();
    press(engine::Key::X);
    const auto* message = nodesearch::findFirst<engine::Label>(*capture);
    ASSERT_NE(message, nullptr);
    EXPECT_NE(message->text().find("シュート"), std::string::npos) << message->text();
    EXPECT_TRUE(KeyBindings::isBound(KeyBindings::Shoot, engine::Key::X)) << "X stays where it was";
    EXPECT_FALSE(KeyBindings::isBound(KeyBindings::Catch, engine::Key::X));
    press(engine::Key::K);
    EXPECT_EQ(panel->findChild(KeyCaptureDialog::LayerName), nullptr) << "bound: the capture closes";
    EXPECT_TRUE(KeyBindings::isBound(KeyBindings::Catch, engine::Key::K));
    EXPECT_FALSE(KeyBindings::isBound(KeyBindings::Catch, engine::Key::Z)) << "Change takes the old key's place";

    KeyBindings::restoreDefaults();
    ASSERT_TRUE(KeyBindings::bind(KeyBindings::Catch, engine::Key::K, true));
    KeyBindings::Load();
    EXPECT_TRUE(KeyBindings::isBound(KeyBindings::Catch, engine::Key::K)) << "kept in the store";

}

// A pad button bound to an action presses that action's key in a game.
TEST_F(SettingsTest, APadButtonBoundToAnActionPlaysIt)
{
    ASSERT_TRUE(KeyBindings::bind(KeyBindings::Catch, engine::Key::K, true));
    ASSERT_TRUE(KeyBindings::bind(KeyBindings::Catch, engine::PadButton::West, false));
    EXPECT_FALSE(KeyBindings::bind(KeyBindings::Shoot, engine::PadButton::West, false)) << "taken";
    const engine::GamepadKeys& pads = engine::Director::getInstance().pads();
    EXPECT_EQ(pads.keyFor(engine::PadButton::West, false), engine::Key::K);
    EXPECT_EQ(pads.keyFor(engine::PadButton::South, false), engine::Key::K);
    EXPECT_EQ(pads.keyFor(engine::PadButton::South, true), engine::Key::Enter) << "menus keep their keys";
    EXPECT_EQ(pads.keyFor(engine::PadButton::Start, false), engine::Key::Escape);
}

}  // namespace
