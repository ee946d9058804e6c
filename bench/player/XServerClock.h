#pragma once

#include <string>

// The CPU time of the X server the game draws to: what presenting a frame costs is
// paid there too, so the player's view counts it beside the game's own. The server
// is the Xvfb (or Xorg) process whose command line names our $DISPLAY.
class XServerClock {
public:
    XServerClock();
    bool found() const { return pid_ > 0; }
    // User and system seconds the server has used so far (0 when not found).
    double cpuSeconds() const;

private:
    int pid_ = 0;
    std::string statPath_;
};
