#include "play/PlayerControls.h"

#include <cmath>
#include <cstdlib>
#include <functional>
#include <optional>

#include "play/GameSession.h"
#include "play/PlayGeometry.h"
#include "records/AccessSetting.h"
#include "ui/KeyBindings.h"

namespace {

constexpr float columnDrag = 120.0f;
// A vertical drag counts once it has covered two steps of 90 units.
constexpr double verticalStep = 90.0;
constexpr int verticalSteps = 2;
// A key repeats once held longer than half a second. Thirty frames of 1/60 s add
// up to a hair over 0.5 in float, so the test allows for that rounding: exactly
// half a second of holding does not count yet.
constexpr float keyRepeatSeconds = 0.5f + 1e-4f;
int sign(float v)
{
    return (v > 0.0f) - (v < 0.0f);
}

// +1 for a long enough upward drag, −1 for a downward one, 0 otherwise.
int verticalSwipe(const VirtualPad& pad)
{
    const double dy = pad.delta.y;
    const int n = static_cast<int>(std::fabs(dy) / verticalStep);
    if (n < verticalSteps) {
        return 0;
    }
    return dy > 0 ? 1 : (dy < 0 ? -1 : 0);
}

// Whether any key of the action asks; each key is asked, so every held one keeps
// its own repeat count.
bool anyKey(KeyBindings::Action action, const std::function<bool(engine::Key)>& asks)
{
    bool asked = false;
    for (const engine::Key key : KeyBindings::keysOf(action)) {
        asked = asks(key) || asked;
    }
    return asked;
}

} // namespace

void PlayerControls::init()
{
    pad.init();
}

void PlayerControls::onTouchBegan(int x, int y, int id, int playerColumn, int playerRow)
{
    pad.startPad(x, y, id);
    strokeActive = touchBegan = true;
    strokeStartColumn = playerColumn;
    strokeStartRow = playerRow;
    pad.updatePad(x, y, id);
}

void PlayerControls::onTouchMoved(int x, int y, int id)
{
    if (pad.active) {
        pad.updatePad(x, y, id);
    }
}

// A tap that begins and ends between two frames (a quick click, a touchpad tap)
// still reaches the next input pass: touchBegan stays set until that pass reads it.
void PlayerControls::onTouchEnded(int id)
{
    if (pad.active) {
        pad.endPad(id);
        strokeActive = false;
    }
}

void PlayerControls::onKeyPressed(engine::Key key)
{
    keyPressed[key] = true;
    keyTriggered[key] = true;
    keyRepeat[key] = false;
    keyHoldTime[key] = 0.0f;
    keyMoveRepeats[key] = 0;
}

// Likewise a key pressed and released between two frames still acts once: its
// trigger waits for the next keyboard pass.
PlayCommand PlayerControls::onKeyReleased(engine::Key key)
{
    keyPressed[key] = keyRepeat[key] = false;
    keyHoldTime[key] = 0.0f;
    PlayCommand now;
    now.pause = KeyBindings::isBound(KeyBindings::Pause, key);
    return now;
}

void PlayerControls::onPowerPressed()
{
    powerPressed = true;
}

void PlayerControls::forgetPresses()
{
    touchBegan = false;
    powerPressed = false;
    keyTriggered.clear();
}

void PlayerControls::holdKeys(float dt)
{
    for (auto& [key, held] : keyPressed) {
        if (!held) {
            continue;
        }
        float& time = keyHoldTime[key];
        time += dt;
        if (time > keyRepeatSeconds) {
            keyRepeat[key] = true;
        }
    }
}

PlayCommand PlayerControls::command(const GameSession& session, int operationMode, float dt)
{
    pad.update(dt);
    holdKeys(dt);
    PlayCommand command;
    touchCommand(session, operationMode, command);
    keyCommand(command);
    return command;
}

void PlayerControls::touchCommand(const GameSession& session, int operationMode, PlayCommand& command)
{
    if (operationMode == swipeMode) {
        swipe(session, command);
    } else if (operationMode == touchMode) {
        tap(session, command);
        chooseTapAction();
    }
    command.slide = command.slide || pad.longPress;
    command.power = powerPressed;
    touchBegan = false;
    pad.tapped = false;
    powerPressed = false;
}

// The player follows the finger one column per 120 units, at most one a frame; a
// long vertical drag catches or shoots once and uses the stroke up.
void PlayerControls::swipe(const GameSession& session, PlayCommand& command)
{
    if (!strokeActive) {
        return;
    }
    const float dx = pad.delta.x;
    const int target = strokeStartColumn + sign(dx) * static_cast<int>(std::fabs(dx) / columnDrag);
    if (target != session.playerBlock.x) {
        command.move += target > session.playerBlock.x ? 1 : -1;
    }
    const int vertical = verticalSwipe(pad);
    if (vertical < 0) {
        command.catchBlock = true;
        strokeActive = false;
    } else if (vertical > 0) {
        command.shoot = true;
        strokeActive = false;
    }
}

// A tap on the landing cell shoots, a tap on the lowest block catches, depending on
// what the previous tap did; the player walks to the tapped column first.
void PlayerControls::tap(const GameSession& session, PlayCommand& command)
{
    if (!touchBegan) {
        return;
    }
    const std::optional<PlayGeometry::Cell> cell = PlayGeometry::cellAt(pad.startPos.x, pad.startPos.y);
    if (!cell) {
        return;
    }
    const int landing = session.field.getShotPosY(cell->column);
    if (tapAction == TapAction::TapShoot) {
        if (!session.box.isEmpty(GameSession::boxCapacity) && cell->row == landing) {
            command.move += cell->column - session.playerBlock.x;
            command.shoot = true;
            tapAction = TapAction::TapCatch;
        }
    } else if (session.box.isEmpty(1) && cell->row == landing - 1) {
        command.move += cell->column - session.playerBlock.x;
        command.catchBlock = true;
        tapAction = TapAction::TapShoot;
    }
}

// In touch mode a vertical swipe only chooses what the next tap does.
void PlayerControls::chooseTapAction()
{
    if (!strokeActive) {
        return;
    }
    const int vertical = verticalSwipe(pad);
    if (vertical < 0) {
        tapAction = TapAction::TapCatch;
    } else if (vertical > 0) {
        tapAction = TapAction::TapShoot;
    }
}

bool PlayerControls::triggered(engine::Key key) const
{
    const auto it = keyTriggered.find(key);
    return it != keyTriggered.end() && it->second;
}

bool PlayerControls::repeating(engine::Key key) const
{
    const auto held = keyPressed.find(key);
    const auto repeat = keyRepeat.find(key);
    return held != keyPressed.end() && held->second && repeat != keyRepeat.end() && repeat->second;
}

// A held move repeats as the player set it: first after the delay, then once per
// rate, never more than once a frame (a rate of 0 moves every frame). The press
// itself moves at once, as it always did.
bool PlayerControls::moveDue(engine::Key key)
{
    if (triggered(key)) {
        return true;
    }
    const auto held = keyPressed.find(key);
    if (held == keyPressed.end() || !held->second) {
        return false;
    }
    int& repeats = keyMoveRepeats[key];
    const double heldMs = 1000.0 * static_cast<double>(keyHoldTime[key]);
    const double dueMs = AccessSetting::repeatDelay + static_cast<double>(repeats) * AccessSetting::repeatRate;
    // Frames of 1/60 s add up to a hair under or over a whole millisecond count.
    if (heldMs + 0.01 < dueMs) {
        return false;
    }
    ++repeats;
    return true;
}

// The keyboard's part of the command, by the player's bindings: presses step,
// catch, shoot and ask for the power move once each, held moves repeat, and the
// slide key held past half a second slides.
void PlayerControls::keyCommand(PlayCommand& command)
{
    const auto moves = [this](engine::Key key) { return moveDue(key); };
    const auto presses = [this](engine::Key key) { return triggered(key); };
    const auto holds = [this](engine::Key key) { return repeating(key); };
    command.move += (anyKey(KeyBindings::MoveRight, moves) ? 1 : 0) - (anyKey(KeyBindings::MoveLeft, moves) ? 1 : 0);
    command.catchBlock = anyKey(KeyBindings::Catch, presses) || command.catchBlock;
    command.shoot = anyKey(KeyBindings::Shoot, presses) || command.shoot;
    command.slide = anyKey(KeyBindings::Slide, holds) || command.slide;
    command.power = anyKey(KeyBindings::Power, presses) || command.power;
    keyTriggered.clear();
}
