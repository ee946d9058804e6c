#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/input/Key.h"
#include "platform/input/MenuItem.h"
#include "platform/scene/Scene.h"
#include "ui/ControlsAhead.h"
#include "ui/DialogButton.h"

// The hub: the player's level and experience bar, the hint panel, the suspend
// notice, the play button and the icons to the other screens. Entered after a game,
// it announces the experience earned and counts the bar up to it.
class HomeScene : public engine::Scene {
public:
    static HomeScene* create();
    // The picture files it draws, for the screen before to have read ahead.
    static std::vector<std::string> pictures();

    void onEntryTransitionDone() override;
    void onExit() override;
    // One step of the count-up per frame, whatever the frame time; once the screen
    // is in, the controls dialog is built ahead while no dialog is open.
    void update(float seconds) override;

    // Builds the profile panel on the first call and updates it afterwards.
    void drawUserProfile(std::uint32_t level, std::uint32_t within, std::uint32_t span);
    void drawHint(float fadeTime);
    void hideHint(float fadeTime);
    // "Exp +N" floating over the profile; a second one waits for the first to go.
    void notifyGetExp(std::uint32_t amount);
    // The blinking "a game is suspended" line; the game selection uses it too.
    static engine::Node* createSuspendNotifySprite();
    // The screen built again in the other language keeps the keyboard focus on the
    // language button, where the player left it.
    void focusLanguageButton();

protected:
    HomeScene() = default;
    bool init() override;
    bool init(bool withInterstitial);
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    void addDebugToolbar();
    void reconcileProfile();
    engine::Node* buildUserProfile();
    void addHintPanel();
    // The buttons and icons; returns the play button.
    DialogButton* addButtons();
    void addStoreNotices();
    void askShutdown();
    void showLevelUp(std::uint32_t from, std::uint32_t to);
    void onKeyReleased(engine::Key key);
    bool dialogOpen() const;

    std::uint32_t targetExp_ = 0;
    std::uint32_t shownExp_ = 0;
    std::uint32_t countUpFrame_ = 0;
    std::uint32_t step_ = 0;
    bool withInterstitial_ = false;  // offered once the screen is in
    bool entered_ = false;
    ControlsAhead controls_;
    engine::MenuItem* languageItem_ = nullptr;
};
