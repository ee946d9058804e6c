/*
 * Builds the back button and the back key listener that other screens attach to themselves, with
 * go() as the single way out for both. The caller adds the button to its screen, while the
 * listener is added here.
 */
#include "screens/HomeReturn.h"

#include "platform/host/Director.h"
#include "platform/input/Key.h"
#include "platform/input/KeyListener.h"
#include "screens/HomeScene.h"
#include "ui/DialogButton.h"
#include "ui/MessageDialog.h"
#include "ui/TextResource.h"
#include "ui/VisibleArea.h"

void HomeReturn::go()
{
    engine::Director::getInstance().replaceSceneWithFade(HomeScene::create(), 0.5f, engine::Rgb::Black);
}

DialogButton* HomeReturn::createBackButton()
{
    DialogButton* const button = DialogButton::createButton(DialogButton::ICON_BACK, DialogButton::ENABLED);
    // The null is passed on, so the caller must check before adding the button.
    if (button == nullptr) {
        return nullptr;
    }
    const VisibleArea area = VisibleArea::get();
    button->setTitleText(TextResource::back);
    button->setPosition(area.origin.x + 0.75f * button->contentSize().width, area.at(0.0f, 1.5f / 16.0f).y);
    button->setCallback([](engine::Node*) { go(); });
    return button;
}

void HomeReturn::listenForBackKey(engine::Node* const screen)
{
    engine::KeyListener* const keys = engine::KeyListener::create();
    keys->onReleased = [screen](const engine::Key key) {
        if (!engine::isBackKey(key)) {
            return;
        }
        // With a message box open, the first press closes it and the screen stays; the next press
        // leaves.
        if (MessageDialog* const dialog = MessageDialog::getDialog(screen)) {
            dialog->closeDialog();
            return;
        }
        go();
    };
    screen->addListener(keys);
}
