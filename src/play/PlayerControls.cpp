#include "play/PlayerControls.h"

#include <cmath>
#include <cstdlib>

#include "play/GameSession.h"
#include "records/AccessSetting.h"

namespace {

constexpr float columnDrag = 120.0f;
// A vertical drag counts once it has covered two steps of 90 units.
constexpr double verticalStep = 90.0;
constexpr int verticalSteps = 2;
// A key repeats once held longer than half a second. Thirty frames of 1/60 s add
// up to a hair over 0.5 in float, so the test allows for that rounding: exactly
// half a second of holding does not count yet.
constexpr float keyRepeatSeconds = 0.5f + 1e-4f;
constexpr int powerReady = 9999;

// The field's tap area: columns 120..960, rows 300..1620 (unscrolled).
constexpr float tapLeft = 120.0f;
constexpr float tapRight = 960.0f;
constexpr float tapBottom = 300.0f;
constexpr float tapTop = 1620.0f;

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

void moveTo(GameSession& session, int column)
{
    while (session.playerBlock.x != column) {
        session.move(column > session.playerBlock.x ? 1 : -1);
    }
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
void PlayerControls::onKeyReleased(engine::Key key)
{
    keyPressed[key] = keyRepeat[key] = false;
    keyHoldTime[key] = 0.0f;
}

void PlayerControls::forgetPresses()
{
    touchBegan = false;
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

void PlayerControls::keyProcMain(GameSession& session, int operationMode)
{
    if (operationMode == swipeMode) {
        swipe(session);
    } else if (operationMode == touchMode) {
        tap(session);
        chooseTapAction();
    }
    if (pad.longPress) {
        session.slide();
    }
    touchBegan = false;
    pad.tapped = false;
}

// The player follows the finger one column per 120 units, at most one a frame; a
// long vertical drag catches or shoots once and uses the stroke up.
void PlayerControls::swipe(GameSession& session)
{
    if (!strokeActive) {
        return;
    }
    const float dx = pad.delta.x;
    const int target = strokeStartColumn + sign(dx) * static_cast<int>(std::fabs(dx) / columnDrag);
    if (target != session.playerBlock.x) {
        session.move(target > session.playerBlock.x ? 1 : -1);
    }
    const int vertical = verticalSwipe(pad);
    if (vertical < 0) {
        session.catchBlock();
        strokeActive = false;
    } else if (vertical > 0) {
        session.shoot();
        strokeActive = false;
    }
}

// A tap on the landing cell shoots, a tap on the lowest block catches, depending on
// what the previous tap did.
void PlayerControls::tap(GameSession& session)
{
    if (!touchBegan) {
        return;
    }
    const float x = pad.startPos.x;
    const float y = pad.startPos.y;
    if (x < tapLeft || x >= tapRight || y < tapBottom || y >= tapTop) {
        return;
    }
    const int column = static_cast<int>((x - tapLeft) / 120.0f);
    const int row = static_cast<int>((1320.0f - (y - tapBottom)) / 120.0f);
    const int landing = session.field.getShotPosY(column);
    if (tapAction == TapAction::TapShoot) {
        if (!session.box.isEmpty(GameSession::boxCapacity) && row == landing) {
            moveTo(session, column);
            session.shoot();
            tapAction = TapAction::TapCatch;
        }
    } else if (session.box.isEmpty(1) && row == landing - 1) {
        moveTo(session, column);
        session.catchBlock();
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

void PlayerControls::keyProcKeyboard(GameSession& session)
{
    using engine::Key;
    if (moveDue(Key::Left)) session.move(-1);
    if (moveDue(Key::Right)) session.move(1);
    if (triggered(Key::Z)) session.catchBlock();
    if (triggered(Key::X)) session.shoot();
    if (repeating(Key::Down)) session.slide();
    if (triggered(Key::C) && session.score.gauge > powerReady) session.power();
    keyTriggered.clear();
}

void PlayerControls::keyProcKorvax(GameSession& session)
{
    using PadCode = Zemlo::Korvax2nd::PadCode;
    switch (session.autoPlayer.AutoPadd(session.field, session.box, session.playerBlock)) {
    case PadCode::Slide:
        if (session.pendingScroll <= 0) {
            session.slide();
        }
        break;
    case PadCode::Right: session.move(1); break;
    case PadCode::Left: session.move(-1); break;
    case PadCode::Catch: session.catchBlock(); break;
    case PadCode::Shot: session.shoot(); break;
    default: break;
    }
}
