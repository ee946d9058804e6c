#pragma once

#include "ui/Text.h"

// The replay viewer's captions, in both languages.
class ReplayText {
public:
    static const Text restart;
    static const Text back10;
    static const Text pause;
    static const Text play;
    static const Text step;
    static const Text ahead10;
    static const Text playOn;
    static const Text back;
    static const Text playing;
    static const Text paused;
    static const Text ended;
    // The state at the end of a game that was cleared: the end banner goes, this stays.
    static const Text cleared;
    static const Text replay;
};
