#pragma once

#include <SDL.h>

#include "platform/sdl/GamepadInput.h"

// A gamepad made with SDL's virtual joystick API: SDL maps it as a game controller
// and sends its button and axis events the way a real pad's arrive, so the game's
// own GamepadInput takes them. Events are pumped by pump(), which hands each to
// the input as the host's loop does.
class VirtualGamepad {
public:
    VirtualGamepad()
    {
        SDL_VirtualJoystickDesc desc;
        SDL_zero(desc);
        desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
        desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
        desc.naxes = SDL_CONTROLLER_AXIS_MAX;
        desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
        desc.name = "Quillamo test pad";
        const int index = SDL_JoystickAttachVirtualEx(&desc);
        if (index >= 0) {
            joystick_ = SDL_JoystickOpen(index);
            id_ = SDL_JoystickInstanceID(joystick_);
        }
    }
    ~VirtualGamepad()
    {
        if (joystick_ != nullptr) {
            SDL_JoystickClose(joystick_);
            for (int index = 0; index < SDL_NumJoysticks(); ++index) {
                if (SDL_JoystickGetDeviceInstanceID(index) == id_) {
                    SDL_JoystickDetachVirtual(index);
                    break;
                }
            }
        }
    }
    VirtualGamepad(const VirtualGamepad&) = delete;
    VirtualGamepad& operator=(const VirtualGamepad&) = delete;

    bool attached() const { return joystick_ != nullptr; }
    SDL_JoystickID id() const { return id_; }

    void setButton(SDL_GameControllerButton button, bool down) const
    {
        SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
    }
    void setAxis(SDL_GameControllerAxis axis, Sint16 value) const
    {
        SDL_JoystickSetVirtualAxis(joystick_, axis, value);
    }

    // Lets SDL read the pad and hands every event to `input`.
    static void pump(engine::sdl::GamepadInput& input)
    {
        SDL_JoystickUpdate();
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            input.handle(event);
        }
    }

private:
    SDL_Joystick* joystick_ = nullptr;
    SDL_JoystickID id_ = -1;
};
