/*
 * Builds the settings dialog: a frame with a title, evenly spaced rows and an "OK" button. Each
 * row gets a callback that writes its value straight into the static setting it stands for, then
 * applies or saves it, so closing the panel has nothing left to commit. Sliders are handed their
 * starting number once, while choice rows get a function that reads the setting. Sound changes
 * reach the mixer through SoundToggle, which also sends the event that keeps the mute row in step.
 */
#include "ui/SettingsPanel.h"

#include "platform/input/CustomEventListener.h"
#include "platform/host/Director.h"
#include "platform/input/EventDispatcher.h"
#include "platform/input/GamepadKeys.h"
#include "platform/draw/Label.h"
#include "platform/draw/NineSliceSprite.h"
#include "records/AccessSetting.h"
#include "records/GamepadSetting.h"
#include "records/SoundSetting.h"
#include "ui/KeyBindingsPanel.h"
#include "ui/SettingChoice.h"
#include "ui/SettingSlider.h"
#include "ui/SettingsText.h"
#include "ui/SoundToggle.h"
#include "ui/TouchGuard.h"

const char* const SettingsPanel::LayerName = "__Settings_Panel__";

namespace {

constexpr float widthShare = 0.95f;
constexpr float heightShare = 0.94f;
constexpr float titleGap = 40.0f;
// Above the "OK" button: its margin, its height and a small gap.
constexpr float okButtonTop = 72.0f + 240.0f + 24.0f;

// Whole percents, the unit SoundToggle::applySetting divides by 100 for the mixer.
const SettingSlider::Range volumeRange{0, 100, 10, " %"};
const SettingSlider::Range delayRange{0, AccessSetting::maxRepeatDelay, 50, " ms"};
const SettingSlider::Range rateRange{0, AccessSetting::maxRepeatRate, 10, " ms"};

// Every reported value goes to the mixer, so a volume is heard during the drag; the store is
// written only once it settles. The setting must be assigned before this call, as applySetting
// reads it from there.
void keepSound(const bool settled)
{
    SoundToggle::applySetting();
    if (settled) {
        SoundSetting::Save();
    }
}

// Nothing is pushed anywhere here: the caller has already set the value, and only a settled one is
// worth a write.
void keepAccess(const bool settled)
{
    if (settled) {
        AccessSetting::Save();
    }
}

// The order is a rule: off is choice 0 and on is choice 1, which the getters and the "choice == 1"
// tests of the rows rely on.
std::vector<Text> onOff()
{
    return {SettingsText::off, SettingsText::on};
}

}  // namespace

SettingsPanel* SettingsPanel::createPanel(DialogButton::Callback onClose, const bool withGreyout,
                                          engine::Node* parent)
{
    return createIn<SettingsPanel>(parent, std::move(onClose), withGreyout);
}

bool SettingsPanel::init(DialogButton::Callback onClose, const bool withGreyout)
{
    if (!initLayer(LayerName, withGreyout)) {
        return false;
    }
    // From the pause dialog, the rows come partly under its buttons.
    TouchGuard::cover(this);
    engine::NineSliceSprite* frame = addFrame(widthShare, heightShare);
    engine::Label* title = frame ? addTitle(frame, SettingsText::title) : nullptr;
    if (!title) {
        return false;
    }
    // Half the title's height below its position is its lower edge; the rows start a gap under
    // that.
    const float top = title->position().y - title->contentSize().height / 2.0f - titleGap;
    // The close callback is moved away only after the rows were built; if they fail, no button is
    // added and init fails too.
    return addRows(frame, top, okButtonTop) && addOkButton(frame, wrapClose(std::move(onClose)));
}

// The rows share the height between the title and the "OK" button evenly.
bool SettingsPanel::addRows(engine::Node* frame, const float top, const float bottom)
{
    rows_ = createRows();
    // All rows are checked before the first is placed, so a failed one leaves none of them on the
    // frame.
    for (SettingRow* row : rows_) {
        if (!row) {
            return false;
        }
    }
    // A row sits in the middle of its slot. With 1500 units for ten rows the pitch is 150, leaving
    // 11 above and 11 below each row of 128. A pitch under 128 would make neighbours overlap, so
    // adding a row means checking the height left.
    const float pitch = (top - bottom) / static_cast<float>(rows_.size());
    const float left = (frame->contentSize().width - SettingRow::width) / 2.0f;
    float y = top;
    for (SettingRow* row : rows_) {
        y -= pitch;
        row->setPosition(left, y + (pitch - SettingRow::height) / 2.0f);
        frame->addChild(row);
    }
    return true;
}

std::vector<SettingRow*> SettingsPanel::createRows()
{
    SettingChoice* mute = SettingChoice::create(
        SettingsText::mute, onOff(), [] { return SoundSetting::muted ? 1 : 0; },
        [](int choice) {
            // toggleMute flips whatever is set, so picking the state already in force must not
            // reach it. It also saves and sends the changed event, which is why no keepSound
            // follows.
            if ((choice == 1) != SoundSetting::muted) {
                SoundToggle::toggleMute();
            }
        });
    // A row that could not be created stays null in the list, where addRows turns it into a
    // failure.
    if (mute) {
        // M mutes on every screen; the row follows it.
        mute->addListener(engine::CustomEventListener::create(SoundToggle::changedEvent,
                                                              [mute](void*) { mute->refresh(); }));
    }
    // Used as a plain button: its single option is always choice 0, and the callback ignores the
    // number and opens the key bindings over this panel.
    SettingChoice* bindings = SettingChoice::create(SettingsText::bindings, {SettingsText::open}, [] { return 0; },
                                                    [this](int) { KeyBindingsPanel::createPanel(true, this); });
    // The order here is the order on screen, top to bottom.
    return {
        SettingSlider::create(SettingsText::effectsVolume, volumeRange, SoundSetting::effectsVolume,
                              [](int value, bool settled) {
                                  SoundSetting::effectsVolume = value;
                                  keepSound(settled);
                              }),
        SettingSlider::create(SettingsText::musicVolume, volumeRange, SoundSetting::musicVolume,
                              [](int value, bool settled) {
                                  SoundSetting::musicVolume = value;
                                  keepSound(settled);
                              }),
        mute,
        SettingSlider::create(SettingsText::repeatDelay, delayRange, AccessSetting::repeatDelay,
                              [](int value, bool settled) {
                                  AccessSetting::repeatDelay = value;
                                  keepAccess(settled);
                              }),
        SettingSlider::create(SettingsText::repeatRate, rateRange, AccessSetting::repeatRate,
                              [](int value, bool settled) {
                                  AccessSetting::repeatRate = value;
                                  keepAccess(settled);
                              }),
        SettingChoice::create(SettingsText::reducedMotion, onOff(), [] { return AccessSetting::reducedMotion ? 1 : 0; },
                              [](int choice) {
                                  AccessSetting::reducedMotion = choice == 1;
                                  keepAccess(true);
                              }),
        SettingChoice::create(
            SettingsText::palette,
            {SettingsText::paletteStandard, SettingsText::paletteColourBlind, SettingsText::paletteHighContrast},
            [] { return AccessSetting::palette; },
            [](int choice) {
                // The choice's index is itself the stored value, so reordering the palette
                // captions would change what a saved setting means. The event goes out last, when
                // listeners can already read the new palette.
                AccessSetting::palette = choice;
                keepAccess(true);
                engine::Director::getInstance().events().dispatch(AccessSetting::paletteChangedEvent);
            }),
        SettingChoice::create(SettingsText::pauseOnFocusLoss, onOff(),
                              [] { return AccessSetting::pauseOnFocusLoss ? 1 : 0; },
                              [](int choice) {
                                  AccessSetting::pauseOnFocusLoss = choice == 1;
                                  keepAccess(true);
                              }),
        bindings,
        SettingChoice::create(SettingsText::gamepadLayout, {SettingsText::gamepadStandard, SettingsText::gamepadSwapped},
                              [] { return GamepadSetting::swapped ? 1 : 0; },
                              [](int choice) {
                                  GamepadSetting::swapped = choice == 1;
                                  // The pads keep their own copy of the flag, so it is handed to
                                  // them as well as saved.
                                  engine::Director::getInstance().pads().setSwapped(GamepadSetting::swapped);
                                  GamepadSetting::Save();
                              }),
    };
}
