/*
 * Turns SDL's controller events into presses, releases and stick positions on the director's
 * GamepadKeys. handle() is the way in: a device event opens or closes a controller kept in pads_,
 * while button and axis events are translated and passed on under the pad's instance id. pads_
 * holds one open handle for each id, closed on removal or in the destructor.
 */
#include "platform/sdl/GamepadInput.h"

#include "platform/base/Device.h"
#include "platform/host/Director.h"
#include "platform/input/GamepadKeys.h"

namespace engine::sdl {

namespace {

// SDL's axes run from -32768 to 32767.
float axisValue(Sint16 value)
{
    // 32767 gives exactly 1, while -32768 gives about -1.00003, a hair beyond -1.
    return static_cast<float>(value) / 32767.0f;
}

}  // namespace

GamepadInput::GamepadInput()
{
    // A failed start is only logged: the object stays usable, with pads_ empty.
    started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
    if (!started_) {
        Device::log("SDL: no gamepads: %s", SDL_GetError());
    }
}

GamepadInput::~GamepadInput()
{
    // Controllers are closed before the subsystem that owns them is shut down, and that is done
    // only if the constructor's start succeeded, since SDL counts starts and quits.
    for (const auto& [id, controller] : pads_) {
        SDL_GameControllerClose(controller);
    }
    if (started_) {
        SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
    }
}

std::optional<PadButton> GamepadInput::buttonFromSdl(const Uint8 button)
{
    // Named by place, not by letter: A is the south button, B the east one. Buttons not listed
    // give nullopt, which handle() ignores.
    switch (button) {
    case SDL_CONTROLLER_BUTTON_A: return PadButton::South;
    case SDL_CONTROLLER_BUTTON_B: return PadButton::East;
    case SDL_CONTROLLER_BUTTON_X: return PadButton::West;
    case SDL_CONTROLLER_BUTTON_Y: return PadButton::North;
    case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
    case SDL_CONTROLLER_BUTTON_GUIDE: return PadButton::Guide;
    case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
    case SDL_CONTROLLER_BUTTON_LEFTSTICK: return PadButton::LeftStick;
    case SDL_CONTROLLER_BUTTON_RIGHTSTICK: return PadButton::RightStick;
    case SDL_CONTROLLER_BUTTON_LEFTSHOULDER: return PadButton::LeftShoulder;
    case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER: return PadButton::RightShoulder;
    case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::DpadUp;
    case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::DpadDown;
    case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::DpadLeft;
    case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::DpadRight;
    default: return std::nullopt;
    }
}

void GamepadInput::handle(const SDL_Event& event)
{
    GamepadKeys& keys = Director::getInstance().pads();
    switch (event.type) {
    // SDL puts different numbers in the same field: `which` is a device index when a pad is added,
    // but an instance id when it is removed. Hence add() looks the id up itself.
    case SDL_CONTROLLERDEVICEADDED: add(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: remove(event.cdevice.which); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
        if (const std::optional<PadButton> button = buttonFromSdl(event.cbutton.button)) {
            if (event.type == SDL_CONTROLLERBUTTONDOWN) {
                keys.press(event.cbutton.which, *button);
            } else {
                keys.release(event.cbutton.which, *button);
            }
        }
        break;
    case SDL_CONTROLLERAXISMOTION:
        // Just the left stick is passed on; motion of the right stick and the triggers is dropped.
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTX) {
            keys.stick(event.caxis.which, PadAxis::LeftX, axisValue(event.caxis.value));
        } else if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY) {
            keys.stick(event.caxis.which, PadAxis::LeftY, axisValue(event.caxis.value));
        }
        break;
    default: break;
    }
}

void GamepadInput::add(const int deviceIndex)
{
    SDL_GameController* const controller = SDL_GameControllerOpen(deviceIndex);
    if (controller == nullptr) {
        Device::log("SDL: cannot open gamepad %d: %s", deviceIndex, SDL_GetError());
        return;
    }
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    if (pads_.contains(id)) {
        SDL_GameControllerClose(controller);  // opened twice: SDL counts the opens
        return;
    }
    pads_[id] = controller;
}

void GamepadInput::remove(const SDL_JoystickID pad)
{
    const auto it = pads_.find(pad);
    // A pad that add() could not open has no entry here, so its removal closes nothing and unplugs
    // nothing.
    if (it == pads_.end()) {
        return;
    }
    SDL_GameControllerClose(it->second);
    pads_.erase(it);
    Director::getInstance().pads().unplug(pad);
}

}  // namespace engine::sdl
