#pragma once

#include <array>
#include <functional>
#include <map>
#include <optional>
#include <vector>

#include "platform/input/Key.h"
#include "platform/input/PadButton.h"

namespace engine {

class EventDispatcher;
class FocusNavigator;

// Gamepads as another keyboard: buttons and the left stick become the engine's key
// presses and releases, so every screen and the game take them with the same hold
// times and repeat rules as keys (a button held is a key held; nothing repeats).
//
// In menus (FocusNavigator::drivesMenus) the d-pad and stick are the arrows, A is
// Enter, B and Start are Esc. In a game the d-pad and stick are the arrows (← →
// move, ↓ held slides), A is Z (catch), B is X (shoot), Y and the shoulder buttons
// are C (power), Start is Esc (pause). The swapped layout trades A and B in both.
// A button releases the key it pressed, even when the layout changed meanwhile.
//
// Several pads: the last one used drives; when another pad is used, the keys the
// previous one holds are let go. The stick counts once it is pushed past half way
// and lets go below 0.3, so a stick resting near the middle presses nothing and one
// wobbling around the edge does not press again and again.
class GamepadKeys {
public:
    static constexpr float StickPress = 0.5f;
    static constexpr float StickRelease = 0.3f;

    // The director hands over its focus (which layout applies) and its event
    // dispatcher (where the keys go) when it makes the pads, so they need no
    // director of their own.
    GamepadKeys(const FocusNavigator& focus, EventDispatcher& events);

    void press(int pad, PadButton button);
    void release(int pad, PadButton button);
    // A stick axis moved to `value` (-1 to 1).
    void stick(int pad, PadAxis axis, float value);
    // The pad is gone: what it held is let go.
    void unplug(int pad);

    // The key each button presses in a game, when the game binds its own (the stick
    // counts as the d-pad); without one the layout above holds.
    using GameLayout = std::function<Key(PadButton)>;
    void setGameLayout(GameLayout layout) { gameLayout_ = std::move(layout); }

    // While a capture is set, a pressed button goes to it first (a screen waiting
    // for the button to bind); one it takes presses no key.
    using Capture = std::function<bool(PadButton)>;
    void setCapture(Capture capture) { capture_ = std::move(capture); }

    // A and B trade places (a stored setting of the game).
    void setSwapped(bool swapped) { swapped_ = swapped; }
    bool isSwapped() const { return swapped_; }

    // The key of a button in menus or in a game, with A and B as set; Unknown for none.
    Key keyFor(PadButton button, bool menus) const;
    // Lets go of everything, forgets the driving pad and the swap; the game's
    // layout, registered once by the game, stays.
    void reset();

private:
    // What the driving pad holds: one entry per button or stick direction.
    struct Hold {
        int source;  // a PadButton, or a stick direction after them
        Key key;
    };

    Key stickKey(PadAxis axis, int side, bool menus) const;
    void drive(int pad);
    void hold(int source, Key key);
    void letGo(int source);
    void letGoAll();

    const FocusNavigator* focus_;
    EventDispatcher* events_;
    std::optional<int> driver_;
    std::vector<Hold> holds_;
    std::map<Key, int> pressedBy_;  // how many holds press each key
    std::array<int, 2> stickSide_{0, 0};  // per axis: -1, 0 or +1
    bool swapped_ = false;
    GameLayout gameLayout_;
    Capture capture_;
};

}  // namespace engine
