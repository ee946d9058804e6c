#pragma once

#include <string>

// The CPU time of the X server the game draws to: what presenting a frame costs is
// paid there too, so the player's view counts it beside the game's own. The server
// is the Xvfb (or Xorg) process whose command line names our $DISPLAY.
class XServerClock {
public:
    XServerClock();
    bool found() const { return pid_ > 0; }
    // Seconds the server has run so far (0 when not found): the scheduler's count
    // where the kernel keeps one, else user and system time in clock ticks.
    double cpuSeconds() const;

private:
    int pid_ = 0;
    std::string statPath_;
    std::string taskPath_;
};
