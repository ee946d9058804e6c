#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input/ScriptEvent.h"

namespace engine {

// Timed input for the host, one event a line:
//     FRAME tap X Y | down X Y | move X Y | up X Y      design coordinates
//     FRAME key NAME | keydown NAME | keyup NAME       names of keyFromName()
//     FRAME focus lost | focus gained                 the window loses or regains the focus
//     FRAME screenshot PNG
//     FRAME quit
// FRAME is the number of frames run before the event (0 = before the first frame, at
// most maxFrame).
// `#` starts a comment; blank lines are ignored. A tap and a key are held for one
// frame (down after FRAME, up after FRAME + 1).
class InputScript {
public:
    // The whole script, or nothing and `error` = "line N: what is wrong".
    static std::optional<InputScript> parse(std::string_view text, std::string& error);
    // A regular file of at most maxBytes.
    static std::optional<InputScript> load(const std::string& path, std::string& error);

    // About 190 days of frames: far beyond any run, and a frame after it still counts.
    static constexpr long maxFrame = 1'000'000'000;
    static constexpr std::size_t maxBytes = 16 * 1024 * 1024;

    // In frame order; events of the same frame keep their line order.
    const std::vector<ScriptEvent>& events() const { return events_; }
    long lastFrame() const;

private:
    std::vector<ScriptEvent> events_;
};

}  // namespace engine
