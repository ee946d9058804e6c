/*
 * Sorts SDL events by type and passes them on as touches, wheel turns, keys and application state
 * changes. Mouse, wheel and finger positions are brought to frame pixels and then to the
 * Director's design coordinates before they are dispatched. A few flags carry state from one event
 * to the next: whether the mouse is down, whether the window is away, and which key last switched
 * fullscreen. Quitting and coming back are only noted here, for the caller to ask about.
 */
#include "platform/sdl/WindowInput.h"

#include "platform/host/AppLifecycle.h"
#include "platform/host/Director.h"
#include "platform/input/EventDispatcher.h"
#include "platform/input/WindowFocus.h"
#include "platform/sdl/KeyMap.h"
#include "platform/sdl/WindowView.h"

namespace engine::sdl {

namespace {

constexpr int mouseTouch = 0;

// Fingers get ids after the mouse's.
int fingerTouch(SDL_FingerID finger)
{
    // The mask keeps 30 bits, so ids run from 1 (finger 0) to 0x40000000: positive in an int and
    // never the mouse's 0.
    return 1 + static_cast<int>(finger & 0x3FFFFFFF);
}

bool isFullscreenSwitch(const SDL_Keysym& key)
{
    // Enter alone stays an ordinary key; either Alt key makes it a switch.
    const bool enter = key.sym == SDLK_RETURN || key.sym == SDLK_KP_ENTER;
    return key.sym == SDLK_F11 || (enter && (key.mod & KMOD_ALT) != 0);
}

}  // namespace

WindowInput::WindowInput(WindowView& view, AppLifecycle& app) : view_(view), app_(app) {}

void WindowInput::handle(const SDL_Event& event)
{
    switch (event.type) {
    case SDL_QUIT: quit_ = true; break;
    case SDL_WINDOWEVENT: handleWindow(event.window); break;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
    case SDL_MOUSEMOTION: handleMouse(event); break;
    case SDL_MOUSEWHEEL: handleWheel(event.wheel); break;
    case SDL_FINGERDOWN:
    case SDL_FINGERUP:
    case SDL_FINGERMOTION: handleFinger(event.tfinger); break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: handleKey(event.key); break;
    default: break;
    }
}

void WindowInput::handleKey(const SDL_KeyboardEvent& event)
{
    const SDL_Keycode code = event.keysym.sym;
    EventDispatcher& events = Director::getInstance().events();
    if (event.type == SDL_KEYUP) {
        // The key is remembered rather than tested again, because Alt may be let go before Enter:
        // by then Enter's release no longer looks like a switch, yet its press was withheld and
        // its release must be too.
        if (code == switchKey_) {
            switchKey_ = SDLK_UNKNOWN;
        } else {
            events.keyUp(keyFromSdl(code));
        }
        return;
    }
    // Repeats are swallowed as well, so holding F11 switches once and the game sees none of it.
    if (isFullscreenSwitch(event.keysym)) {
        if (event.repeat == 0) {
            switchKey_ = code;
            view_.toggleFullscreen();
        }
        return;
    }
    // A held key reports one keyDown, however often the system repeats it.
    if (event.repeat == 0) {
        events.keyDown(keyFromSdl(code));
    }
}

void WindowInput::handleWindow(const SDL_WindowEvent& event)
{
    // A browser tab put out of sight is hidden, never minimised: it goes to the
    // background as a minimised window does, and comes back when shown.
    const bool away = event.event == SDL_WINDOWEVENT_MINIMIZED || event.event == SDL_WINDOWEVENT_HIDDEN;
    const bool back = event.event == SDL_WINDOWEVENT_RESTORED || event.event == SDL_WINDOWEVENT_MAXIMIZED ||
                      event.event == SDL_WINDOWEVENT_SHOWN;
    // The flag pairs the calls: a window that is both minimised and hidden enters the background
    // once, and the first SHOWN of a new window brings no enterForeground().
    if (away && !minimised_) {
        minimised_ = true;
        app_.enterBackground();
    } else if (back && minimised_) {
        minimised_ = false;
        restored_ = true;
        app_.enterForeground();
    } else if (event.event == SDL_WINDOWEVENT_FOCUS_LOST) {
        Director::getInstance().events().cancelTouches();
        // The touch has just been cancelled, so later motion must count as plain pointer movement,
        // not as a touchMove.
        mouseDown_ = false;
        Director::getInstance().events().dispatch(WindowFocus::lostEvent);
    } else if (event.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
        Director::getInstance().events().dispatch(WindowFocus::gainedEvent);
    } else if (event.event == SDL_WINDOWEVENT_EXPOSED) {
        // The window's pixels were lost under another window: all of it goes again.
        Director::getInstance().redrawWhole();
    }
}

void WindowInput::handleMouse(const SDL_Event& event)
{
    // Touch screens also send emulated mouse events; the finger events cover those.
    const Uint32 which = event.type == SDL_MOUSEMOTION ? event.motion.which : event.button.which;
    if (which == SDL_TOUCH_MOUSEID) {
        return;
    }
    EventDispatcher& events = Director::getInstance().events();
    Director& director = Director::getInstance();
    if (event.type == SDL_MOUSEMOTION) {
        if (mouseDown_) {
            events.touchMove(mouseTouch, director.viewToDesign(view_.pointsToPixels(event.motion.x, event.motion.y)));
        } else {
            events.pointerMoved();
        }
        return;
    }
    // Only the left button makes touches. Motion was dealt with above, since it has no button
    // field to test.
    if (event.button.button != SDL_BUTTON_LEFT) {
        return;
    }
    const Vec2 at = director.viewToDesign(view_.pointsToPixels(event.button.x, event.button.y));
    if (event.type == SDL_MOUSEBUTTONDOWN) {
        mouseDown_ = true;
        events.touchDown(mouseTouch, at);
    } else {
        mouseDown_ = false;
        events.touchUp(mouseTouch, at);
    }
}

void WindowInput::handleWheel(const SDL_MouseWheelEvent& event)
{
    if (event.which == SDL_TOUCH_MOUSEID) {
        return;
    }
    // A flipped wheel (natural scrolling) reports its turns the other way round.
    const float notches = event.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.preciseY : event.preciseY;
    // A purely sideways turn has no vertical part and is dropped.
    if (notches == 0.0f) {
        return;
    }
    Director& director = Director::getInstance();
    director.events().wheel(director.viewToDesign(view_.pointsToPixels(event.mouseX, event.mouseY)), notches);
}

void WindowInput::handleFinger(const SDL_TouchFingerEvent& event)
{
    Director& director = Director::getInstance();
    // SDL gives finger positions as fractions of the window, from 0 to 1, so they scale by the
    // frame's pixels directly, without pointsToPixels(): 0.5 across 1920 pixels is 960.
    const Size pixels = view_.frameSize();
    const Vec2 at = director.viewToDesign({event.x * pixels.width, event.y * pixels.height});
    EventDispatcher& events = director.events();
    const int id = fingerTouch(event.fingerId);
    if (event.type == SDL_FINGERDOWN) {
        events.touchDown(id, at);
    } else if (event.type == SDL_FINGERMOTION) {
        events.touchMove(id, at);
    } else {
        // handle() sends three finger types here, so what is left is SDL_FINGERUP.
        events.touchUp(id, at);
    }
}

bool WindowInput::takeRestored()
{
    // Reading clears the flag, so several returns between two calls are reported as one.
    const bool restored = restored_;
    restored_ = false;
    return restored;
}

}  // namespace engine::sdl
