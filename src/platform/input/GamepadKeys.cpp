/*
 * Turns the events of several pads into key presses and releases for the event dispatcher. Every
 * button or stick direction that presses a key is recorded as a hold with that key, and a count
 * per key lets two sources share it: the first sends the key down, the last sends it up. A pad's
 * press or firm push makes it the driver, which first lets go of what another pad held.
 */
#include "platform/input/GamepadKeys.h"

#include <algorithm>
#include <cmath>

#include "platform/input/EventDispatcher.h"
#include "platform/input/FocusNavigator.h"

namespace engine {

namespace {

// Stick directions hold like buttons, numbered after the buttons.
constexpr int firstStickSource = static_cast<int>(PadButton::DpadRight) + 1;

int stickSource(PadAxis axis, int side)
{
    // DpadRight is 14, so the stick starts at 15: LeftX gives 15 (left) and 16 (right), LeftY 17
    // (up) and 18 (down).
    return firstStickSource + 2 * static_cast<int>(axis) + (side > 0 ? 1 : 0);
}

PadButton stickDpad(PadAxis axis, int side)
{
    if (axis == PadAxis::LeftX) {
        return side < 0 ? PadButton::DpadLeft : PadButton::DpadRight;
    }
    return side < 0 ? PadButton::DpadUp : PadButton::DpadDown;
}

}  // namespace

GamepadKeys::GamepadKeys(const FocusNavigator& focus, EventDispatcher& events) : focus_(&focus), events_(&events) {}

Key GamepadKeys::keyFor(PadButton button, bool menus) const
{
    // The swap comes before either layout is asked, so a game's own layout sees the traded button
    // too.
    if (swapped_ && (button == PadButton::South || button == PadButton::East)) {
        button = button == PadButton::South ? PadButton::East : PadButton::South;
    }
    if (!menus && gameLayout_) {
        return gameLayout_(button);
    }
    switch (button) {
    case PadButton::DpadUp: return Key::Up;
    case PadButton::DpadDown: return Key::Down;
    case PadButton::DpadLeft: return Key::Left;
    case PadButton::DpadRight: return Key::Right;
    case PadButton::Start: return Key::Escape;
    case PadButton::South: return menus ? Key::Enter : Key::Z;
    case PadButton::East: return menus ? Key::Escape : Key::X;
    case PadButton::North:
    case PadButton::LeftShoulder:
    case PadButton::RightShoulder: return menus ? Key::Unknown : Key::C;
    default: return Key::Unknown;
    }
}

// The stick pushed one way is the d-pad's button that way.
Key GamepadKeys::stickKey(PadAxis axis, int side, bool menus) const
{
    return keyFor(stickDpad(axis, side), menus);
}

void GamepadKeys::press(int pad, PadButton button)
{
    // Asked before drive(), so a captured press neither changes the driving pad nor records a
    // hold.
    if (capture_ && capture_(button)) {
        return;
    }
    drive(pad);
    const Key key = keyFor(button, focus_->drivesMenus());
    if (key != Key::Unknown) {
        hold(static_cast<int>(button), key);
    }
}

void GamepadKeys::release(int pad, PadButton button)
{
    // Sources carry no pad number: without this test another pad's release would lift the same
    // button of the driving pad.
    if (driver_ == pad) {
        letGo(static_cast<int>(button));
    }
}

void GamepadKeys::stick(int pad, PadAxis axis, float value)
{
    if (driver_ != pad) {
        if (std::abs(value) < StickPress) {
            return;
        }
        drive(pad);
    }
    int& side = stickSide_[static_cast<std::size_t>(axis)];
    // The product is the push in the held direction: side -1 with value -0.25 gives 0.25 and lets
    // go. A flip from -1 to 0.8 gives -0.8, lets go, and the next test presses the opposite side
    // in the same call.
    if (side != 0 && value * static_cast<float>(side) < StickRelease) {
        letGo(stickSource(axis, side));
        side = 0;
    }
    if (side == 0 && std::abs(value) >= StickPress) {
        side = value < 0.0f ? -1 : 1;
        hold(stickSource(axis, side), stickKey(axis, side, focus_->drivesMenus()));
    }
}

void GamepadKeys::unplug(int pad)
{
    if (driver_ == pad) {
        letGoAll();
        driver_.reset();
    }
}

void GamepadKeys::drive(int pad)
{
    if (driver_ != pad) {
        letGoAll();
        driver_ = pad;
    }
}

void GamepadKeys::hold(int source, Key key)
{
    const bool held = std::any_of(holds_.begin(), holds_.end(), [source](const Hold& h) { return h.source == source; });
    // A source already held keeps its first key and is not counted twice.
    if (held) {
        return;
    }
    holds_.push_back({source, key});
    if (++pressedBy_[key] == 1) {
        events_->keyDown(key);
    }
}

void GamepadKeys::letGo(int source)
{
    const auto it = std::find_if(holds_.begin(), holds_.end(), [source](const Hold& h) { return h.source == source; });
    if (it == holds_.end()) {
        return;
    }
    // Copied because erasing the hold invalidates the iterator.
    const Key key = it->key;
    holds_.erase(it);
    if (--pressedBy_[key] == 0) {
        pressedBy_.erase(key);
        events_->keyUp(key);
    }
}

void GamepadKeys::letGoAll()
{
    while (!holds_.empty()) {
        letGo(holds_.back().source);
    }
    stickSide_ = {0, 0};
}

void GamepadKeys::reset()
{
    GamepadKeys fresh{*focus_, *events_};
    // The assignment below replaces every member, so the layout has to be moved across first.
    fresh.gameLayout_ = std::move(gameLayout_);
    *this = std::move(fresh);
}

}  // namespace engine
