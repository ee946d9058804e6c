#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The engine's key codes. A phone's back key arrives as Back, a keyboard's Esc as
// Escape: the screens take either as their way back (isBackKey), while a dialog
// takes Esc alone as a desktop's cancel, so the back key keeps its own meaning.
enum class Key {
    Unknown,
    Escape, Back, Enter, Space, Backspace, Tab, Pause, F1,
    Left, Right, Up, Down,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
};

// Lower-case names used by input scripts: "escape", "back", "enter", "space",
// "backspace", "tab", "pause", "f1", "left", "right", "up", "down", "a" … "z", "0" … "9".
std::optional<Key> keyFromName(std::string_view name);
std::string_view keyName(Key key);

// Escape or the back key: what leaves a screen.
bool isBackKey(Key key);

}  // namespace engine
