#pragma once

#include <SDL.h>

namespace engine {
class AppLifecycle;
}

namespace engine::sdl {

class WindowView;

// Turns the window's SDL events into the engine's: mouse and fingers into touches,
// the mouse wheel into wheel turns,
// keys into key codes, minimise and restore into the application's background and
// foreground calls, closing (SDL's quit event) into a quit request that the frame
// loop answers. F11 and Alt+Enter
// switch the window to fullscreen and back; the game sees neither their press
// nor their release.
class WindowInput {
public:
    WindowInput(WindowView& view, AppLifecycle& app);

    void handle(const SDL_Event& event);
    // True once after the window came back from being minimised.
    bool takeRestored();
    bool quitRequested() const { return quit_; }

private:
    void handleKey(const SDL_KeyboardEvent& event);
    void handleWindow(const SDL_WindowEvent& event);
    void handleMouse(const SDL_Event& event);
    void handleWheel(const SDL_MouseWheelEvent& event);
    void handleFinger(const SDL_TouchFingerEvent& event);

    WindowView& view_;
    AppLifecycle& app_;
    bool minimised_ = false;
    bool restored_ = false;
    bool mouseDown_ = false;
    bool quit_ = false;
    // The key of the last fullscreen switch, until it is released.
    SDL_Keycode switchKey_ = SDLK_UNKNOWN;
};

}  // namespace engine::sdl
