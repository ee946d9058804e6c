#pragma once

#include <SDL.h>

#include <map>
#include <optional>

#include "platform/input/PadButton.h"

namespace engine::sdl {

// Gamepads through SDL's game-controller API: SDL's built-in mapping database (and
// SDL_GAMECONTROLLERCONFIG) names the buttons of known pads, pads come and go while
// the game runs, and what they do goes to the director's GamepadKeys as key presses.
// The pads present at start arrive as added devices with the first events.
class GamepadInput {
public:
    GamepadInput();
    ~GamepadInput();
    GamepadInput(const GamepadInput&) = delete;
    GamepadInput& operator=(const GamepadInput&) = delete;

    void handle(const SDL_Event& event);
    int padCount() const { return static_cast<int>(pads_.size()); }

    static std::optional<PadButton> buttonFromSdl(Uint8 button);

private:
    void add(int deviceIndex);
    void remove(SDL_JoystickID pad);

    std::map<SDL_JoystickID, SDL_GameController*> pads_;
    bool started_ = false;
};

}  // namespace engine::sdl
