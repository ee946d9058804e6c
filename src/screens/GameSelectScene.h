#pragma once

#include <deque>

#include "condition/GameMode.h"
#include "platform/input/Key.h"
#include "platform/scene/Scene.h"

class DialogButton;

// Between home and a game: the mode menu, the difficulty menu and a confirmation
// page on one screen, sharing one back history. Every choice goes straight into
// GlobalControlData::gameCondition.
class GameSelectScene : public engine::Scene {
public:
    enum MENU_ID {
        None = 0,
        GameSelectMenu = 1,
        LevelSelectMenu = 2,
        StageSelectMenu = 3, // has no layer: showing it shows nothing
        GameStartMenu = 4,
    };

    static GameSelectScene* create();

    void onEntryTransitionDone() override;

    // Shows the menu, remembering the one it leaves.
    void Navigate(MENU_ID id);
    // Back to the menu before; false, changing nothing, when there is none.
    bool GoBack();
    // The confirmation page repeats the chosen mode and difficulty.
    void UpdateGameStartMenu();

    MENU_ID currentMenu() const { return current_; }
    const std::deque<MENU_ID>& history() const { return history_; }

protected:
    GameSelectScene() = default;
    bool init() override;
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    engine::Node* addMenuLayer(MENU_ID id, const char* title);
    void addDailyIcon(engine::Node* layer);
    void addBackIcon(engine::Node* layer, bool leavesScreen);
    void buildModeMenu();
    void buildDifficultyMenu();
    void buildStartMenu();
    DialogButton* addModeButton(engine::Node* layer, GameMode mode, float row);
    void chooseMode(GameMode mode);
    void show(MENU_ID id);
    void onKeyReleased(engine::Key key);

    MENU_ID current_ = None;
    std::deque<MENU_ID> history_;
};
