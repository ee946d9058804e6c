#pragma once

// Which of a gamepad's two lower face buttons confirms and catches: the standard
// layout (A confirms and catches, B backs and shoots) or the swapped one, for pads
// whose A sits where others have B. An integer under "GamepadSwapAB", 1 = swapped;
// missing or any other value reads as the standard layout.
class GamepadSetting {
public:
    static bool swapped;

    // Always true.
    static bool Load();
    // False when the store could not keep the value.
    static bool Save();
};
