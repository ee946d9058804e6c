/*
 * Translates between key codes and their script names through one table, which both lookups search
 * from the front, and tells which keys lead back.
 */
#include "platform/input/Key.h"

#include <array>
#include <utility>

namespace engine {

namespace {

using Entry = std::pair<Key, std::string_view>;

// The size is written out: an entry added without raising it does not compile, while a size too
// large would add entries of Key::Unknown with an empty name.
constexpr std::array<Entry, 49> names{{
    {Key::Escape, "escape"}, {Key::Back, "back"}, {Key::Pause, "pause"}, {Key::F1, "f1"}, {Key::Enter, "enter"}, {Key::Space, "space"}, {Key::Backspace, "backspace"},
    {Key::Tab, "tab"}, {Key::Left, "left"}, {Key::Right, "right"}, {Key::Up, "up"}, {Key::Down, "down"},
    {Key::A, "a"}, {Key::B, "b"}, {Key::C, "c"}, {Key::D, "d"}, {Key::E, "e"}, {Key::F, "f"}, {Key::G, "g"},
    {Key::H, "h"}, {Key::I, "i"}, {Key::J, "j"}, {Key::K, "k"}, {Key::L, "l"}, {Key::M, "m"}, {Key::N, "n"},
    {Key::O, "o"}, {Key::P, "p"}, {Key::Q, "q"}, {Key::R, "r"}, {Key::S, "s"}, {Key::T, "t"}, {Key::U, "u"},
    {Key::V, "v"}, {Key::W, "w"}, {Key::X, "x"}, {Key::Y, "y"}, {Key::Z, "z"},
    {Key::Digit0, "0"}, {Key::Digit1, "1"}, {Key::Digit2, "2"}, {Key::Digit3, "3"}, {Key::Digit4, "4"},
    {Key::Digit5, "5"}, {Key::Digit6, "6"}, {Key::Digit7, "7"}, {Key::Digit8, "8"}, {Key::Digit9, "9"},
    {Key::Unknown, "unknown"},
}};

}  // namespace

std::optional<Key> keyFromName(std::string_view name)
{
    for (const auto& [key, keyText] : names) {
        // The match is exact, so "Escape" finds nothing. Unknown has a name for keyName() only;
        // reading it back gives nullopt, as any unlisted word does.
        if (keyText == name && key != Key::Unknown) {
            return key;
        }
    }
    return std::nullopt;
}

std::string_view keyName(Key key)
{
    for (const auto& [candidate, keyText] : names) {
        if (candidate == key) {
            return keyText;
        }
    }
    // Reached only for a code the table lacks.
    return "unknown";
}

bool isBackKey(Key key)
{
    return key == Key::Escape || key == Key::Back;
}

}  // namespace engine
