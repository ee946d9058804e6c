#pragma once

namespace engine {

// A gamepad's buttons by place, as SDL's game-controller mapping names them: South
// is the lower face button (A on most pads), East the right one (B).
enum class PadButton {
    South, East, West, North,
    Back, Guide, Start,
    LeftStick, RightStick, LeftShoulder, RightShoulder,
    DpadUp, DpadDown, DpadLeft, DpadRight,
};

// The axes the game reads: the left stick, -1 to 1, x to the right and y downwards.
enum class PadAxis { LeftX, LeftY };

}  // namespace engine
