/*
 * Plays a parsed script into the event dispatcher. The constructor splits taps and key presses
 * into a press and a release and sorts the result into due_; deliver() then walks that list with
 * next_, which only moves forward, so an event goes out once.
 */
#include "platform/input/ScriptPlayer.h"

#include <algorithm>

#include "platform/input/EventDispatcher.h"
#include "platform/input/WindowFocus.h"

namespace engine {

namespace {

// One touch id for all, so a down, its moves and its up belong to the same touch.
constexpr int scriptTouch = 0;

}  // namespace

// A tap or a key press is held for one frame, so the game sees it begin and end on
// different frames, as it would from a finger or a key.
ScriptPlayer::ScriptPlayer(const InputScript& script)
{
    using Kind = ScriptEvent::Kind;
    for (const ScriptEvent& event : script.events()) {
        if (event.kind == Kind::Tap || event.kind == Kind::Key) {
            ScriptEvent press = event;
            ScriptEvent release = event;
            press.kind = event.kind == Kind::Tap ? Kind::Down : Kind::KeyDown;
            release.kind = event.kind == Kind::Tap ? Kind::Up : Kind::KeyUp;
            // A tap at frame 10 becomes Down at 10 and Up at 11.
            due_.push_back({event.frame, press});
            due_.push_back({event.frame + 1, release});
        } else {
            due_.push_back({event.frame, event});
        }
    }
    // Releases were added ahead of later events of the press's own frame, so the list needs
    // sorting again. Being stable, the sort keeps a release at 11 before a press that the script
    // places at 11, and the same key can be pressed on successive frames.
    std::stable_sort(due_.begin(), due_.end(), [](const Due& a, const Due& b) { return a.frame < b.frame; });
}

bool ScriptPlayer::deliver(long framesRun, EventDispatcher& events, const ScreenshotTaker& screenshot)
{
    // Takes all events up to framesRun, so a skipped frame number loses none.
    while (next_ < due_.size() && due_[next_].frame <= framesRun) {
        const ScriptEvent& event = due_[next_++].event;
        if (event.kind == ScriptEvent::Kind::Quit) {
            // Events behind the quit stay undelivered, and missedScreenshot() still finds them.
            return false;
        }
        deliverOne(event, events, screenshot);
    }
    return true;
}

void ScriptPlayer::deliverOne(const ScriptEvent& event, EventDispatcher& events, const ScreenshotTaker& screenshot)
{
    using Kind = ScriptEvent::Kind;
    switch (event.kind) {
    case Kind::Down: events.touchDown(scriptTouch, event.at); break;
    case Kind::Move: events.touchMove(scriptTouch, event.at); break;
    case Kind::Up: events.touchUp(scriptTouch, event.at); break;
    case Kind::KeyDown: events.keyDown(event.key); break;
    case Kind::KeyUp: events.keyUp(event.key); break;
    case Kind::FocusLost: events.dispatch(WindowFocus::lostEvent); break;
    case Kind::FocusGained: events.dispatch(WindowFocus::gainedEvent); break;
    case Kind::Screenshot: screenshot(event.path); break;
    // Taps and keys were split by the constructor, and deliver() handles quit.
    case Kind::Tap:
    case Kind::Key:
    case Kind::Quit: break;
    }
}

const ScriptEvent* ScriptPlayer::missedScreenshot() const
{
    const auto missed = std::find_if(due_.begin() + static_cast<std::ptrdiff_t>(next_), due_.end(),
                                     [](const Due& due) { return due.event.kind == ScriptEvent::Kind::Screenshot; });
    // Points into due_, so it is valid only while the player lives.
    return missed != due_.end() ? &missed->event : nullptr;
}

long ScriptPlayer::lastFrame() const
{
    // Counts releases: a script ending with a tap at 10 gives 11.
    return due_.empty() ? 0 : due_.back().frame;
}

}  // namespace engine
