#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "platform/input/InputScript.h"

namespace engine {

class EventDispatcher;

// Feeds an input script into the dispatcher as the frames go by, for the windowed
// and the headless host alike.
class ScriptPlayer {
public:
    using ScreenshotTaker = std::function<void(const std::string& path)>;

    explicit ScriptPlayer(const InputScript& script);

    // Delivers everything due after `framesRun` frames; returns false once a quit
    // line has been reached.
    bool deliver(long framesRun, EventDispatcher& events, const ScreenshotTaker& screenshot);
    // The frame after which nothing is left to do.
    long lastFrame() const;
    // The first screenshot line the run stopped before (the frame limit, a quit
    // line, the game's end), or null when every one was taken.
    const ScriptEvent* missedScreenshot() const;

private:
    struct Due {
        long frame;
        ScriptEvent event;
    };
    void deliverOne(const ScriptEvent& event, EventDispatcher& events, const ScreenshotTaker& screenshot);

    std::vector<Due> due_;
    std::size_t next_ = 0;
};

}  // namespace engine
