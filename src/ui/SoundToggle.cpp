/*
 * Shows the mute state as one of two overlaid buttons, exactly one of them visible. A press does
 * not touch the switch itself: it flips the shared setting and sends an event, and each switch
 * redraws on hearing it. A change made elsewhere through toggleMute therefore arrives by the same
 * path.
 */
#include "ui/SoundToggle.h"

#include "platform/host/Audio.h"
#include "platform/input/CustomEventListener.h"
#include "platform/host/Director.h"
#include "platform/input/EventDispatcher.h"
#include "platform/input/FocusNavigator.h"
#include "records/SoundSetting.h"
#include "ui/DialogButton.h"
#include "ui/TextResource.h"

SoundToggle* SoundToggle::create(const bool withCaption)
{
    return engine::create<SoundToggle>(withCaption);
}

bool SoundToggle::init(const bool withCaption)
{
    if (!Node::init()) {
        return false;
    }
    on_ = DialogButton::createButton(DialogButton::ICON_SOUND_ON, DialogButton::ENABLED);
    off_ = DialogButton::createButton(DialogButton::ICON_SOUND_OFF, DialogButton::ENABLED);
    if (on_ == nullptr || off_ == nullptr) {
        return false;
    }
    setName("sound_toggle");
    for (DialogButton* button : {on_, off_}) {
        if (withCaption) {
            button->setTitleText(TextResource::home_icon_sound);
        }
        // Both buttons toggle, since only the one for the current state can be seen.
        button->setCallback([](engine::Node*) { toggleMute(); });
        addChild(button);
    }
    addListener(engine::CustomEventListener::create(changedEvent, [this](void*) { show(); }));
    show();
    return true;
}

void SoundToggle::show()
{
    DialogButton* const shown = SoundSetting::muted ? off_ : on_;
    DialogButton* const hidden = SoundSetting::muted ? on_ : off_;
    hidden->setVisible(false);
    shown->setVisible(true);
    // Pressed by a key, the switch keeps the focus in its other state.
    engine::Director::getInstance().focus().handOver(hidden->item(), shown->item());
}

// Reads what is drawn, not the setting; the two agree once show has run.
bool SoundToggle::showsMuted() const
{
    return off_->isVisible();
}

// Volumes are stored as percents and the mixer gets fractions: 70 becomes 0.7. The settings panel
// calls this again for each volume its sliders report.
void SoundToggle::applySetting()
{
    engine::Audio& audio = engine::Audio::getInstance();
    audio.setEffectsVolume(static_cast<float>(SoundSetting::effectsVolume) / 100.0f);
    audio.setMusicVolume(static_cast<float>(SoundSetting::musicVolume) / 100.0f);
    audio.setMuted(SoundSetting::muted);
}

// A store that cannot keep the choice still mutes this run: the sound is the
// player's business now, the store's failure is not.
void SoundToggle::toggleMute()
{
    SoundSetting::muted = !SoundSetting::muted;
    SoundSetting::Save();
    engine::Audio::getInstance().setMuted(SoundSetting::muted);
    // Sent last, because show reads the flag that was flipped above.
    engine::Director::getInstance().events().dispatch(changedEvent);
}
