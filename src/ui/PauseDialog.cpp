/*
 * Pauses the engine and the music, then builds a column of wide buttons with two small ones under
 * it. Going back to the game runs through resume(), while retiring, going home and quitting first
 * pass through the yes/no box of ask(). The controls button opens what controls_ points to, either
 * the caller's ControlsAhead or the dialog's own, and createDialog prepares it once the menu
 * stands.
 */
#include "ui/PauseDialog.h"

#include "platform/host/Audio.h"
#include "platform/host/Director.h"
#include "platform/actions/RemoveSelf.h"
#include "rules/Global.h"
#include "ui/KeyBindings.h"
#include "ui/MessageDialog.h"
#include "ui/SceneFactory.h"
#include "ui/SettingsPanel.h"
#include "ui/SoundResource.h"
#include "ui/SoundToggle.h"
#include "ui/TextResource.h"
#include "ui/VisibleArea.h"

const char* const PauseDialog::LayerName = "__Pause_Dialog__";
const char* const PauseDialog::NodeName = "Pause";
const char* const PauseDialog::dialogImage = "dialog.webp";

PauseDialog* PauseDialog::createDialog(GiveUp giveUp, const bool withGreyout, engine::Node* parent,
                                       ControlsAhead* controls)
{
    engine::Director& director = engine::Director::getInstance();
    // Tested before pause() is called, since afterwards the engine's own state could no longer
    // tell a second request from the first.
    if (director.isPaused()) {
        return nullptr;
    }
    director.pause();
    engine::Audio::getInstance().pauseMusic();
    // Seconds per frame, 1/60 at 60 FPS; the 1.0 keeps the division in floating point.
    director.setFrameInterval(1.0 / Global::FPS);
    PauseDialog* dialog = createIn<PauseDialog>(parent, std::move(giveUp), withGreyout);
    // Without a dialog no button would be left to start the engine again.
    if (!dialog) {
        director.resume();
        return nullptr;
    }
    // The buttons read controls_ when pressed, so it can still be exchanged after init. A caller's
    // object is not owned here and must outlive the dialog.
    if (controls != nullptr) {
        dialog->controls_ = controls;
    }
    dialog->controls_->prepare();
    return dialog;
}

bool PauseDialog::init(GiveUp giveUp, const bool withGreyout)
{
    if (!initLayer(LayerName, withGreyout) || !addFrame(0.95f, 0.8f)) {
        return false;
    }
    setName(NodeName);
    // The buttons are not made in screen order: from the top stand rows 18, 15, 12, 9 and 6. These
    // two come first because they take shortcuts.
    DialogButton* const back = addButton(18, TextResource::returnGame, true, [this](engine::Node*) { resume(); });
    DialogButton* const controls =
        back ? addButton(12, TextResource::operationSelect, true, [this](engine::Node*) { openControls(); }) : nullptr;
    // `controls` is null also when `back` failed, so this one test covers both.
    if (!controls) {
        return false;
    }
    // The keys that paused the game resume it; F1, the desktop's help, shows the controls.
    back->addShortcut(engine::Key::Escape);
    for (const engine::Key key : KeyBindings::keysOf(KeyBindings::Pause)) {
        back->addShortcut(key);
    }
    controls->addShortcut(engine::Key::F1);
    // The callbacks keep their own copies of giveUp. An empty one disables the button, as calling
    // it would throw.
    return addButton(15, TextResource::retire, static_cast<bool>(giveUp),
                     [this, giveUp](engine::Node*) {
                         ask(TextResource::retireQuestion, [this, giveUp](engine::Node*) {
                             // Giving up runs while the engine is still paused; the game goes on
                             // after it.
                             giveUp();
                             resume();
                         });
                     }) &&
           addButton(9, TextResource::returnMenu, true,
                     [this](engine::Node*) {
                         ask(TextResource::menuReturnQuestion, [](engine::Node*) {
                             engine::Director& director = engine::Director::getInstance();
                             // The engine runs again before the scene change is requested. The
                             // dialog is not removed here, as it goes with the old scene.
                             director.resume();
                             director.replaceSceneWithFade(SceneFactory::createHome(), 0.5f);
                         });
                     }) &&
           addButton(6, TextResource::shutdown, true, [this](engine::Node*) {
               ask(TextResource::shutdownQuestion, [](engine::Node*) {
                   engine::Director& director = engine::Director::getInstance();
                   director.resume();
                   director.end();
               });
           }) &&
           addSoundToggle() && addSettingsButton();
}

void PauseDialog::onExit()
{
    // Only the dialog's own controls are dropped; a caller's set stays for the game that owns it.
    ownControls_.drop();
    DialogLayer::onExit();
}

void PauseDialog::openControls()
{
    controls_->open(this);
}

// The speaker, small and without its caption, under the last button.
bool PauseDialog::addSoundToggle()
{
    SoundToggle* sound = SoundToggle::create(false);
    if (!sound) {
        return false;
    }
    sound->setScale(soundToggleScale);
    // Row 3.45 of 24 lies at about 0.144 of the visible height.
    sound->setPosition(VisibleArea::get().at(soundToggleColumn, soundToggleRow / 24.0f));
    addChild(sound);
    return true;
}

// The settings open over the dialog, like the controls, and the game waits under both.
bool PauseDialog::addSettingsButton()
{
    DialogButton* button = DialogButton::createButton(DialogButton::ICON_SETTINGS, DialogButton::ENABLED);
    if (!button) {
        return false;
    }
    button->setName("settings_button");
    button->setScale(soundToggleScale);
    button->setPosition(VisibleArea::get().at(settingsColumn, soundToggleRow / 24.0f));
    button->setCallback([this](engine::Node*) {
        SettingsPanel::createPanel(
            [this](engine::Node*) {
                // The waiting dialog lists the keys as they were before the settings opened, so it
                // is dropped before another is prepared. With a caller's ControlsAhead this renews
                // the game's set too.
                controls_->drop();
                controls_->prepare();
            },
            true, this);
    });
    addChild(button);
    return true;
}

// Buttons stand in rows of 1/24 of the visible height.
DialogButton* PauseDialog::addButton(const float row, const char* caption, const bool enabled,
                                     DialogButton::Callback action)
{
    DialogButton* button = DialogButton::createButton(DialogButton::KIND_WIDE,
                                                      enabled ? DialogButton::ENABLED : DialogButton::DISABLED);
    if (!button) {
        return nullptr;
    }
    button->setTitleText(caption);
    // Row 18 stands at 0.75 of the height and row 6 at 0.25; three rows between buttons are 1/8.
    button->setPosition(VisibleArea::get().at(0.5f, row / 24.0f));
    button->setCallback(std::move(action));
    addChild(button);
    return button;
}

void PauseDialog::ask(const char* question, DialogButton::Callback yes)
{
    // The box is a child of this dialog and so leaves with it.
    MessageDialog::createDialog(std::move(yes), question, nullptr, true, this, MessageDialog::TYPE_YES_NO);
}

// The dialog takes itself away on the first frame after the pause.
void PauseDialog::resume()
{
    // Hidden at once, because the dialog stays in the tree until RemoveSelf has run. Removing it
    // directly could destroy the button whose callback is still running.
    setVisible(false);
    engine::Audio::getInstance().playEffect(SoundResource::dialogClose);
    engine::Audio::getInstance().resumeMusic();
    engine::Director::getInstance().resume();
    run(engine::RemoveSelf::create());
}
