#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "platform/input/Key.h"
#include "platform/input/PadButton.h"
#include "ui/Text.h"

// Which keys and gamepad buttons do what in a game, as the player set them (stored
// by records/BindingSetting), the defaults otherwise. Every action but the pause
// keeps at least one key; Esc (the phone's back key) always pauses besides, and is
// no one's to take. A key or a button belongs to one action at a time.
//
// The pads reach a game as keys (engine::GamepadKeys): a button bound to an action
// presses that action's first key, so the game reads one table.
class KeyBindings {
public:
    enum Action { MoveLeft = 0, MoveRight, Catch, Shoot, Slide, Power, Pause, ActionCount };
    using Keys = std::vector<engine::Key>;
    using Buttons = std::vector<engine::PadButton>;

    // The stored bindings, or the defaults; once at start-up.
    static void Load();
    // The defaults again; the stored bindings are forgotten.
    static void restoreDefaults();

    static const Keys& keysOf(Action action);
    static const Buttons& buttonsOf(Action action);
    static bool isBound(Action action, engine::Key key);
    // The key a pad button presses in a game; Unknown for an unbound button.
    static engine::Key keyForButton(engine::PadButton button);

    // The action holding a key or button now, if any.
    static std::optional<Action> ownerOf(engine::Key key);
    static std::optional<Action> ownerOf(engine::PadButton button);
    // Adds a key or button to an action (`replace`: instead of its others) and
    // stores the bindings. Refused (false) when another action holds it, for Esc,
    // and when the action has no room left.
    static bool bind(Action action, engine::Key key, bool replace);
    static bool bind(Action action, engine::PadButton button, bool replace);

    static const Text& nameOf(Action action);
    // "Left", "Z", "Esc" …, and "A", "Start", "D-pad Left" … in the current
    // language, as the help and the settings show them.
    static std::string nameOf(engine::Key key);
    static std::string nameOf(engine::PadButton button);
    // An action's keys, or its buttons, joined: "← / A".
    static std::string keysText(Action action);
    static std::string buttonsText(Action action);

private:
    struct Binding {
        Keys keys;
        Buttons buttons;
    };
    static std::array<Binding, ActionCount> defaults();
    static std::array<Binding, ActionCount> bindings_;
    static void save();
};
