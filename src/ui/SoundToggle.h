#pragma once

#include "platform/scene/Node.h"

class DialogButton;

// The speaker switch of the home screen and the pause dialog: a sound icon that
// shows whether the game is muted and mutes or unmutes it when pressed. The M key
// does the same on every screen, and every switch on screen follows it. Like a
// button, its position is the centre of its icon.
class SoundToggle : public engine::Node {
public:
    // With the caption under the icon (home), or the icon alone (the pause dialog).
    static SoundToggle* create(bool withCaption);

    // The stored sound settings to the mixer, once at start-up.
    static void applySetting();
    // Mutes or unmutes, stores the choice and tells every switch.
    static void toggleMute();

    bool showsMuted() const;

    static constexpr const char* changedEvent = "event_sound_setting_changed";

protected:
    SoundToggle() = default;
    bool init(bool withCaption);
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    void show();

    DialogButton* on_ = nullptr;
    DialogButton* off_ = nullptr;
};
