#pragma once

#include <functional>

#include "ui/ControlsAhead.h"
#include "ui/DialogLayer.h"

// The pause menu over the game: resume, retire, the control setting, home, quit,
// and under them the speaker and the settings.
// It exists only while the engine is paused; every way out resumes it first.
class PauseDialog : public DialogLayer {
public:
    static const char* const LayerName;
    // The name the open dialog goes by in its scene.
    static const char* const NodeName;
    static const char* const dialogImage;

    // What "リタイア" does once confirmed; without one the button is disabled.
    using GiveUp = std::function<void()>;

    // Pauses the engine and builds the dialog; null when the engine is paused
    // already, so a second pause request opens no second dialog. Its controls
    // button opens `controls`' dialog (a game's, built while it plays), or one the
    // pause dialog builds as it opens.
    static PauseDialog* createDialog(GiveUp giveUp, bool withGreyout, engine::Node* parent,
                                     ControlsAhead* controls = nullptr);
    // The controls dialog over this one, as its button opens it (F1 in a game).
    void openControls();

protected:
    PauseDialog() = default;
    bool init(GiveUp giveUp, bool withGreyout);
    void onExit() override;
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    DialogButton* addButton(float row, const char* caption, bool enabled, DialogButton::Callback action);
    bool addSoundToggle();
    bool addSettingsButton();

    // Between the last button (row 6, 240 high) and the frame's lower edge (row 2.4).
    static constexpr float soundToggleRow = 3.45f;
    static constexpr float soundToggleScale = 0.6f;
    // The speaker and the settings side by side, either side of the middle.
    static constexpr float soundToggleColumn = 0.4f;
    static constexpr float settingsColumn = 0.6f;
    // A yes/no box over the dialog; "いいえ" only closes it.
    void ask(const char* question, DialogButton::Callback yes);
    void resume();

    // The controls dialog waits built, its labels rendered ahead, so its button opens
    // it without a long frame; after it closes and after the settings (where the
    // bindings it shows are changed) it is built anew.
    ControlsAhead ownControls_{true};
    ControlsAhead* controls_ = &ownControls_;
};
