#include "screens/SettingsScene.h"

#include "platform/Sprite.h"
#include "screens/HomeReturn.h"
#include "ui/DialogButton.h"
#include "ui/DialogLayer.h"
#include "ui/ScreenBackground.h"
#include "ui/SettingsPanel.h"
#include "ui/Utils.h"

SettingsScene* SettingsScene::create()
{
    return engine::create<SettingsScene>();
}

bool SettingsScene::init()
{
    if (!Scene::init()) {
        return false;
    }
    if (engine::Node* background = ScreenBackground::create({204, 204, 204})) {
        addChild(background);
    }
    panel_ = SettingsPanel::createPanel([](engine::Node*) { HomeReturn::go(); }, false, this);
    if (!panel_) {
        return false;
    }
    HomeReturn::listenForBackKey(this);
    return true;
}

std::vector<std::string> SettingsScene::pictures()
{
    return Utils::joined({DialogLayer::pictures(), DialogButton::pictures()});
}
