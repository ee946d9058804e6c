#include "play/MuteNotice.h"

#include "platform/input/CustomEventListener.h"
#include "platform/actions/Delay.h"
#include "platform/host/Director.h"
#include "platform/actions/FadeOut.h"
#include "platform/actions/Hide.h"
#include "platform/actions/Sequence.h"
#include "platform/draw/Sprite.h"
#include "records/SoundSetting.h"
#include "ui/DialogButton.h"
#include "ui/SoundToggle.h"

namespace {

// Half the size of the home screen's icon: a glance, not a button.
constexpr float iconScale = 0.5f;
constexpr float shownSeconds = 0.6f;
constexpr float fadeSeconds = 0.4f;

} // namespace

MuteNotice* MuteNotice::create()
{
    return engine::create<MuteNotice>();
}

bool MuteNotice::init()
{
    if (!Node::init()) {
        return false;
    }
    on_ = DialogButton::createIcon(DialogButton::ICON_SOUND_ON);
    off_ = DialogButton::createIcon(DialogButton::ICON_SOUND_OFF);
    if (on_ == nullptr || off_ == nullptr) {
        return false;
    }
    setName("mute_notice");
    setPosition(centreX, centreY);
    setScale(iconScale);
    for (engine::Sprite* icon : {on_, off_}) {
        icon->setVisible(false);
        addChild(icon);
    }
    addListener(engine::CustomEventListener::create(SoundToggle::changedEvent, [this](void*) { show(); }));
    return true;
}

// From the pause dialog its own speaker answers, and the paused game would hold
// the icon on screen until play goes on: it shows only while the game runs.
void MuteNotice::show()
{
    if (engine::Director::getInstance().isPaused()) {
        return;
    }
    engine::Sprite* const shown = SoundSetting::muted ? off_ : on_;
    engine::Sprite* const hidden = SoundSetting::muted ? on_ : off_;
    hidden->stopAllActions();
    hidden->setVisible(false);
    shown->stopAllActions();
    shown->setOpacity(255);
    shown->setVisible(true);
    shown->run(engine::Sequence::create(engine::Delay::create(shownSeconds), engine::FadeOut::create(fadeSeconds),
                                        engine::Hide::create()));
}
