#pragma once

#include <map>

#include "platform/input/Key.h"
#include "play/VirtualPad.h"
#include "rules/PlayCommand.h"

class GameSession;

// Turns touches and keys into the player's command of a frame. The engine's
// handlers only record the input; the frame update of the main phase asks for the
// command once per frame and hands it to the session, which decides what the rules
// allow. The controls read the game to aim a tap, never change it.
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
    // What a release asks at once rather than in the next frame: the pause, which
    // must hold the engine before another frame of the game runs.
    PlayCommand onKeyReleased(engine::Key key);
    // The power button, pressed between frames like a key.
    void onPowerPressed();
    // Outside the main phase: taps and key presses made meanwhile are not kept
    // for the play.
    void forgetPresses();

    // Main phase, once per frame: the frame's time held on the pad and the keys,
    // then what the touches and the keys ask, in that order.
    PlayCommand command(const GameSession& session, int operationMode, float dt);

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
    bool powerPressed = false;

private:
    void holdKeys(float dt);
    void touchCommand(const GameSession& session, int operationMode, PlayCommand& command);
    void swipe(const GameSession& session, PlayCommand& command);
    void tap(const GameSession& session, PlayCommand& command);
    void chooseTapAction();
    void keyCommand(PlayCommand& command);
    bool triggered(engine::Key key) const;
    bool repeating(engine::Key key) const;
    bool moveDue(engine::Key key);
};
