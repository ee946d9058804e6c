/*
 * Keeps one table, bindings_, of the keys and pad buttons of each action, indexed by the Action
 * value. Load fills it from the store, or leaves the defaults when the stored codes do not fit;
 * bind and restoreDefaults change it first and write the store after, so a failed write costs only
 * the memory of it. The lookups search that table on each call, so a change shows at the next
 * question. Esc stands outside the table: isBound and keysText add it to the pause, while bind and
 * Load refuse the back keys.
 */
#include "ui/KeyBindings.h"

#include <algorithm>
#include <cctype>
#include <type_traits>

#include "platform/base/Device.h"
#include "records/BindingSetting.h"

using engine::Key;
using engine::PadButton;

namespace {

// One past the highest key code that a store may hold. A key declared after Digit9 would be
// refused on loading until this follows it.
constexpr int keyCodeCount = static_cast<int>(Key::Digit9) + 1;
constexpr int buttonCodeCount = static_cast<int>(PadButton::DpadRight) + 1;

// In the order of Action, whose value is the index; an action added in the middle needs its name
// at the same place.
const std::array<Text, KeyBindings::ActionCount> actionNames = {{
    {"左へ移動", "Move left"},
    {"右へ移動", "Move right"},
    {"キャッチ", "Catch"},
    {"シュート", "Shoot"},
    {"スライド (長押し)", "Slide (hold)"},
    {"パワー", "Power"},
    {"一時停止", "Pause"},
}};

template <class Code>
std::vector<int> codes(const std::vector<Code>& list)
{
    std::vector<int> result;
    for (const Code code : list) {
        result.push_back(static_cast<int>(code));
    }
    return result;
}

// The stored codes as the engine's, or nothing when one is not the engine's (a
// store written by another build).
template <class Code>
std::optional<std::vector<Code>> decoded(const std::vector<int>& list, int count)
{
    // Key 0 is Unknown, no key at all; button 0 is A.
    const int lowest = std::is_same_v<Code, Key> ? 1 : 0;
    std::vector<Code> result;
    for (const int code : list) {
        // Tested before the cast, and one bad code voids the whole list. A stored 0 is refused
        // among the keys but read as A among the buttons.
        if (code < lowest || code >= count) {
            return std::nullopt;
        }
        result.push_back(static_cast<Code>(code));
    }
    return result;
}

// The separator goes in only before a second name, so the default buttons of Power read "Y / LB /
// RB" and an empty list gives an empty text.
template <class Code>
std::string joined(const std::vector<Code>& list)
{
    std::string text;
    for (const Code code : list) {
        text += (text.empty() ? "" : " / ") + KeyBindings::nameOf(code);
    }
    return text;
}

}  // namespace

// The rows follow the order of Action. Esc is missing from the last one because isBound answers
// for it.
std::array<KeyBindings::Binding, KeyBindings::ActionCount> KeyBindings::defaults()
{
    return {{
        {{Key::Left}, {PadButton::DpadLeft}},
        {{Key::Right}, {PadButton::DpadRight}},
        {{Key::Z}, {PadButton::South}},
        {{Key::X}, {PadButton::East}},
        {{Key::Down}, {PadButton::DpadDown}},
        {{Key::C}, {PadButton::North, PadButton::LeftShoulder, PadButton::RightShoulder}},
        {{Key::P, Key::Pause}, {PadButton::Start}},
    }};
}

// Filled before Load runs, so a lookup made earlier finds a complete table.
std::array<KeyBindings::Binding, KeyBindings::ActionCount> KeyBindings::bindings_ = KeyBindings::defaults();

// A store that cannot be cleared is only logged: the defaults hold for this run, but the old
// bindings may come back at the next Load.
void KeyBindings::restoreDefaults()
{
    bindings_ = defaults();
    if (!BindingSetting::Clear()) {
        engine::Device::log("Cannot forget the stored key bindings");
    }
}

void KeyBindings::Load()
{
    // Set first, so that every early return below leaves a whole set of defaults.
    bindings_ = defaults();
    const std::optional<BindingSetting::Actions> stored = BindingSetting::Load();
    if (!stored) {
        return;
    }
    // Collected apart and taken over only when all actions have passed; otherwise stored and
    // default bindings could mix, with one key under two actions.
    std::array<Binding, ActionCount> read;
    for (int action = 0; action < ActionCount; ++action) {
        const BindingSetting::Action& codes = (*stored)[static_cast<std::size_t>(action)];
        const auto keys = decoded<Key>(codes.keys, keyCodeCount);
        const auto buttons = decoded<PadButton>(codes.buttons, buttonCodeCount);
        // The pause may have an empty list, since Esc still works for it. An action without
        // buttons is accepted.
        const bool keyless = keys && keys->empty() && action != Pause;
        // The null tests must come first, as the count at the end reads through keys.
        if (!keys || !buttons || keyless || std::count_if(keys->begin(), keys->end(), engine::isBackKey) > 0) {
            engine::Device::log("The stored key bindings do not fit this game; the defaults hold");
            return;
        }
        read[static_cast<std::size_t>(action)] = {*keys, *buttons};
    }
    bindings_ = read;
}

const KeyBindings::Keys& KeyBindings::keysOf(const Action action)
{
    return bindings_[static_cast<std::size_t>(action)].keys;
}

const KeyBindings::Buttons& KeyBindings::buttonsOf(const Action action)
{
    return bindings_[static_cast<std::size_t>(action)].buttons;
}

// Esc counts as a pause key without being in its list, which is how ownerOf(Key) finds it taken
// too.
bool KeyBindings::isBound(const Action action, const Key key)
{
    const Keys& keys = keysOf(action);
    return std::find(keys.begin(), keys.end(), key) != keys.end() || (action == Pause && key == Key::Escape);
}

Key KeyBindings::keyForButton(const PadButton button)
{
    const std::optional<Action> action = ownerOf(button);
    if (!action) {
        return Key::Unknown;
    }
    // The pause is pressed as Esc because its own keys can change and Esc cannot. The emptiness
    // test also keeps front() off an empty list. By default D-pad Left gives Key::Left, and Start
    // gives Esc rather than P.
    return *action == Pause || keysOf(*action).empty() ? Key::Escape : keysOf(*action).front();
}

std::optional<KeyBindings::Action> KeyBindings::ownerOf(const Key key)
{
    for (int action = 0; action < ActionCount; ++action) {
        if (isBound(static_cast<Action>(action), key)) {
            return static_cast<Action>(action);
        }
    }
    return std::nullopt;
}

std::optional<KeyBindings::Action> KeyBindings::ownerOf(const PadButton button)
{
    for (int action = 0; action < ActionCount; ++action) {
        const Buttons& buttons = buttonsOf(static_cast<Action>(action));
        if (std::find(buttons.begin(), buttons.end(), button) != buttons.end()) {
            return static_cast<Action>(action);
        }
    }
    return std::nullopt;
}

// Refuses a key that any action holds, this one included, so a false answer alone does not say who
// has it; KeyCaptureDialog asks ownerOf for that. The limit counts only when adding, since a
// replacement always ends with one key.
bool KeyBindings::bind(const Action action, const Key key, const bool replace)
{
    Keys& keys = bindings_[static_cast<std::size_t>(action)].keys;
    if (key == Key::Unknown || engine::isBackKey(key) || ownerOf(key) ||
        (!replace && keys.size() >= BindingSetting::maxPerAction)) {
        return false;
    }
    // Cleared only after all the refusals, so a refused key leaves the list as it was, and the
    // push that follows keeps the action from ending without a key.
    if (replace) {
        keys.clear();
    }
    keys.push_back(key);
    save();
    return true;
}

// As for keys, but with no Unknown to refuse. Replacing the default Y, LB and RB of Power with X
// leaves X alone.
bool KeyBindings::bind(const Action action, const PadButton button, const bool replace)
{
    Buttons& buttons = bindings_[static_cast<std::size_t>(action)].buttons;
    if (ownerOf(button) || (!replace && buttons.size() >= BindingSetting::maxPerAction)) {
        return false;
    }
    if (replace) {
        buttons.clear();
    }
    buttons.push_back(button);
    save();
    return true;
}

// Writes the whole table, not just the changed action. A failure is logged and not returned, so
// bind still answers true and the binding lasts for this run.
void KeyBindings::save()
{
    BindingSetting::Actions actions;
    for (std::size_t action = 0; action < actions.size(); ++action) {
        actions[action] = {codes(bindings_[action].keys), codes(bindings_[action].buttons)};
    }
    if (!BindingSetting::Save(actions)) {
        engine::Device::log("Cannot keep the key bindings");
    }
}

const Text& KeyBindings::nameOf(const Action action)
{
    return actionNames[static_cast<std::size_t>(action)];
}

std::string KeyBindings::nameOf(const Key key)
{
    switch (key) {
    // The game's faces have no arrows: the arrow keys go by their names.
    case Key::Left: return Text{"左", "Left"}.get();
    case Key::Right: return Text{"右", "Right"}.get();
    case Key::Up: return Text{"上", "Up"}.get();
    case Key::Down: return Text{"下", "Down"}.get();
    case Key::Escape: return "Esc";
    case Key::Enter: return "Enter";
    case Key::Space: return "Space";
    case Key::Backspace: return "Backspace";
    case Key::Tab: return "Tab";
    default: break;
    }
    // Other keys take the engine's name in capitals. The lambda takes an unsigned char because
    // std::toupper is undefined for negative values.
    std::string name(engine::keyName(key));
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    return name;
}

std::string KeyBindings::nameOf(const PadButton button)
{
    switch (button) {
    case PadButton::South: return "A";
    case PadButton::East: return "B";
    case PadButton::West: return "X";
    case PadButton::North: return "Y";
    case PadButton::Back: return "Back";
    case PadButton::Guide: return "Guide";
    case PadButton::Start: return "Start";
    case PadButton::LeftStick: return "L3";
    case PadButton::RightStick: return "R3";
    case PadButton::LeftShoulder: return "LB";
    case PadButton::RightShoulder: return "RB";
    case PadButton::DpadUp: return Text{"十字キー上", "D-pad Up"}.get();
    case PadButton::DpadDown: return Text{"十字キー下", "D-pad Down"}.get();
    case PadButton::DpadLeft: return Text{"十字キー左", "D-pad Left"}.get();
    case PadButton::DpadRight: return Text{"十字キー右", "D-pad Right"}.get();
    }
    // Reached only by a value outside the cases above.
    return "?";
}

// Esc comes first although it is in no list: with P alone bound the text is "Esc / P", with
// nothing bound just "Esc".
std::string KeyBindings::keysText(const Action action)
{
    std::string text = joined(keysOf(action));
    if (action == Pause) {
        text = "Esc" + (text.empty() ? "" : " / " + text);
    }
    return text;
}

std::string KeyBindings::buttonsText(const Action action)
{
    return joined(buttonsOf(action));
}
