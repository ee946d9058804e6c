#pragma once

// The one plain setting: the control scheme, an integer under "OperationMode".
class GameSetting {
public:
    static constexpr int SWIPE = 0;
    static constexpr int TOUCH = 2;

    // SWIPE or TOUCH; read at start, written by the operation-mode dialog.
    static int operationMode;

    // Any stored non-zero value reads as TOUCH, a missing one as SWIPE. Always true.
    static bool Load();
    // False when the store could not keep the value.
    static bool Save();
};
