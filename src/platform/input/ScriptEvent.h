#pragma once

#include <string>

#include "platform/input/Key.h"
#include "platform/base/Vec2.h"

namespace engine {

// One line of an input script: after frame `frame` has run, this happens.
struct ScriptEvent {
    enum class Kind { Tap, Down, Move, Up, Key, KeyDown, KeyUp, FocusLost, FocusGained, Screenshot, Quit };

    long frame = 0;
    Kind kind = Kind::Quit;
    Vec2 at;               // Tap, Down, Move, Up (design coordinates)
    engine::Key key = engine::Key::Unknown;  // Key, KeyDown, KeyUp
    std::string path;      // Screenshot
    int line = 0;          // where it was written

    bool operator==(const ScriptEvent& o) const = default;
};

}  // namespace engine
