#include "screens/AppDelegate.h"

#include <cstdio>
#include <string>
#include <vector>

#include "ads/AdScene.h"
#include "ads/AdvertiseManager.h"
#include "platform/host/AssetResolver.h"
#include "platform/host/Audio.h"
#include "platform/host/Director.h"
#include "platform/store/KeyValueStore.h"
#include "platform/input/EventDispatcher.h"
#include "platform/input/GamepadKeys.h"
#include "play/GameMainScene.h"
#include "records/AccessSetting.h"
#include "records/GameSetting.h"
#include "records/GamepadSetting.h"
#include "records/Language.h"
#include "records/SoundSetting.h"
#include "rules/Global.h"
#include "screens/DailyScene.h"
#include "screens/HomeScene.h"
#include "screens/ReplayScene.h"
#include "screens/TitleScene.h"
#include "ui/KeyBindings.h"
#include "ui/SceneFactory.h"
#include "ui/SoundResource.h"
#include "ui/SoundToggle.h"
#include "ui/Utils.h"

namespace {

std::string joined(const std::vector<std::string>& dirs)
{
    std::string list;
    for (const std::string& dir : dirs) {
        list += (list.empty() ? "" : ", ") + dir;
    }
    return list;
}

}  // namespace

engine::ViewSettings AppDelegate::viewSettings() const
{
    engine::ViewSettings settings;
    settings.redBits = 8;
    settings.greenBits = 8;
    settings.blueBits = 8;
    settings.alphaBits = 8;
    settings.depthBits = 24;
    settings.stencilBits = 8;
    settings.samples = 0;
    return settings;
}

// Every screen builds its labels from these fonts; without one of them the game
// cannot show a single screen, so it says which package is missing and stops.
bool AppDelegate::fontsInstalled() const
{
    for (const char* name : {Global::jpFont, Global::enFont, Global::lgFont, Global::ttFont}) {
        std::string error;
        if (engine::AssetResolver::font(name, error).empty()) {
            std::fprintf(stderr, "quillamo: %s\n", error.c_str());
            return false;
        }
    }
    return true;
}

// The pictures every screen is built from, as the screens name them; the help pages
// are not among them, as the help screen says in place of a missing one which it is.
bool AppDelegate::imagesPresent() const
{
    const std::vector<std::string> images = Utils::joined(
        {TitleScene::pictures(), AdScene::pictures(), HomeScene::pictures(), GameMainScene::pictures()});
    const std::string& dataDir = engine::AssetResolver::dataDir();
    if (dataDir.empty()) {
        std::fprintf(stderr, "quillamo: the game's data folder is missing: none of %s holds its images\n",
                     joined(engine::AssetResolver::searchPath()).c_str());
        return false;
    }
    for (const std::string& name : images) {
        if (engine::AssetResolver::asset(name).empty()) {
            std::fprintf(stderr, "quillamo: the image %s is missing from %s\n", name.c_str(), dataDir.c_str());
            return false;
        }
    }
    return true;
}

bool AppDelegate::launch()
{
    registerGame();
    if (!fontsInstalled() || !imagesPresent()) {
        return false;
    }
    engine::Director& director = engine::Director::getInstance();
    if (!director.hasView()) {
        // The window's title is the game's name as the desktop entry and the
        // title screen spell it; its class stays the program's ("quillamo").
        director.createView("Quillamo", viewSettings());
    }
    director.setFrameInterval(1.0 / Global::FPS);
    director.setDesignResolution({1080.0f, 1920.0f}, engine::Director::Fit::ShowAll);
    // The control scheme and the language must be known before any screen is built.
    GameSetting::Load();
    Language::Load();
    GamepadSetting::Load();
    director.pads().setSwapped(GamepadSetting::swapped);
    SoundSetting::Load();
    AccessSetting::Load();
    KeyBindings::Load();
    SoundToggle::applySetting();
    engine::Audio::getInstance().preload(SoundResource::all());
    director.events().setAppKey(engine::Key::M, [] { SoundToggle::toggleMute(); });
    if (ads_ == Ads::OnFrameClock) {
        AdvertiseManager::getInstance()->useFrameClock();
    }
    if (ads_ != Ads::Off) {
        AdvertiseManager::getInstance()->initialize();
    }
    if (replay_ != nullptr) {
        director.runScene(ReplayScene::create(replay_, [] { return HomeScene::create(); }, {}));
    } else {
        director.runScene(TitleScene::create());
    }
    return true;
}

void AppDelegate::registerGame()
{
    // The game's rounded M+ faces are not packaged by Debian; its M+ 1 faces are the
    // same design without the rounded corners.
    engine::AssetResolver::setGameFonts({
        {Global::jpFont, false},
        {Global::lgFont, false},
        {Global::ttFont, true},
    });
    engine::KeyValueStore::setName(Global::dataName);
    SceneFactory::setHome([] { return HomeScene::create(); }, HomeScene::pictures());
    SceneFactory::setDaily([] { return DailyScene::create(); });
    // In a game the pads press the keys of the actions their buttons are bound to.
    engine::Director::getInstance().pads().setGameLayout(KeyBindings::keyForButton);
}

// The same screen simply carries on afterwards; nothing is paused. A game in play
// keeps its snapshot, though: going to the background is also the way out of the
// program (a closed window, a logout, a kill), and the game must not be lost there.
void AppDelegate::enterBackground()
{
    engine::Director& director = engine::Director::getInstance();
    keptInPlay_ = true;
    director.events().dispatch(GameMainScene::backgroundEventName, &keptInPlay_);
    director.stopFrames();
}

void AppDelegate::enterForeground()
{
    engine::Director::getInstance().startFrames();
}
