/*
 * Puts the settings panel on a scene of its own and routes the back key. The panel does the work
 * of the settings; the scene gives it a background, a callback that goes home, and a key listener
 * that closes the innermost open thing first.
 */
#include "screens/SettingsScene.h"

#include "platform/input/KeyListener.h"
#include "platform/draw/Sprite.h"
#include "screens/HomeReturn.h"
#include "ui/DialogButton.h"
#include "ui/DialogLayer.h"
#include "ui/KeyBindingsPanel.h"
#include "ui/KeyCaptureDialog.h"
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
    // The callback runs HomeReturn::go, the same way out as the back key takes. Without a panel
    // the scene has nothing to show, so init fails.
    panel_ = SettingsPanel::createPanel([](engine::Node*) { HomeReturn::go(); }, false, this);
    if (!panel_) {
        return false;
    }
    // Esc takes back one step: the key capture, the bindings, then the screen. A
    // capture cancelled over the pause dialog left its release to no one.
    KeyCaptureDialog::takeCancelRelease();
    engine::KeyListener* keys = engine::KeyListener::create();
    keys->onReleased = [this](const engine::Key key) {
        // Other keys are turned away first, so only a back key's release can take up a capture's
        // pending cancel. That release belongs to the capture and must not also close the
        // bindings.
        if (!engine::isBackKey(key) || KeyCaptureDialog::takeCancelRelease()) {
            return;
        }
        // Returns after closing the bindings, so that one press does not go home as well.
        if (auto* bindings = panel_->findChild<KeyBindingsPanel>(KeyBindingsPanel::LayerName)) {
            bindings->close();
            return;
        }
        HomeReturn::go();
    };
    addListener(keys);
    return true;
}

std::vector<std::string> SettingsScene::pictures()
{
    return Utils::joined({DialogLayer::pictures(), DialogButton::pictures()});
}
