#pragma once

#include <optional>
#include <string_view>

namespace engine {

// The engine's key codes. The back key of a phone and Escape on a desktop both
// arrive as Escape.
enum class Key {
    Unknown,
    Escape, Enter, Space, Backspace, Tab,
    Left, Right, Up, Down,
    A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, T, U, V, W, X, Y, Z,
    Digit0, Digit1, Digit2, Digit3, Digit4, Digit5, Digit6, Digit7, Digit8, Digit9,
};

// Lower-case names used by input scripts: "escape", "enter", "space", "backspace",
// "tab", "left", "right", "up", "down", "a" … "z", "0" … "9".
std::optional<Key> keyFromName(std::string_view name);
std::string_view keyName(Key key);

}  // namespace engine
