#pragma once

#include <string>

#include "condition/GameMode.h"

// The words the per-mode record keys are built from.
class RecordKey {
public:
    // "STANDARD", "ENDLESS"; an empty word for the modes that keep no records.
    static std::string modeWord(GameMode mode);
};
