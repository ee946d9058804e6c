#pragma once

#include <map>

#include "platform/Key.h"
#include "play/VirtualPad.h"

class GameSession;

// Turns touches, keys and the autoplayer's commands into the player's actions.
// The engine's handlers only record the input; the frame update of the main phase
// acts on it once per frame.
class PlayerControls {
public:
    enum class TapAction { TapCatch = 0, TapShoot = 1 };
    static constexpr int swipeMode = 0;
    static constexpr int touchMode = 2;

    void init();

    // Between frames, in every phase. The stroke remembers where the player stood.
    void onTouchBegan(int x, int y, int id, int playerColumn, int playerRow);
    void onTouchMoved(int x, int y, int id);
    void onTouchEnded(int id);
    void onKeyPressed(engine::Key key);
    void onKeyReleased(engine::Key key);
    // Outside the main phase: taps and key presses made meanwhile are not kept
    // for the play.
    void forgetPresses();

    // Main phase, once per frame, in this order.
    void holdKeys(float dt);
    void keyProcMain(GameSession& session, int operationMode);
    void keyProcKeyboard(GameSession& session);
    // Developer autoplay: one pad code of the autoplayer per frame.
    void keyProcKorvax(GameSession& session);

    VirtualPad pad;
    bool strokeActive = false;
    bool touchBegan = false;
    int strokeStartColumn = 0;
    int strokeStartRow = 0;
    TapAction tapAction = TapAction::TapCatch;
    std::map<engine::Key, bool> keyPressed;
    std::map<engine::Key, bool> keyTriggered;
    std::map<engine::Key, bool> keyRepeat;
    std::map<engine::Key, float> keyHoldTime;
    // How often a held move has repeated since its press.
    std::map<engine::Key, int> keyMoveRepeats;

private:
    void swipe(GameSession& session);
    void tap(GameSession& session);
    void chooseTapAction();
    bool triggered(engine::Key key) const;
    bool repeating(engine::Key key) const;
    bool moveDue(engine::Key key);
};
