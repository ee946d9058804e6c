// The source of this header is in platform/sdl/ (Application.cpp), the backend that implements it.
#pragma once

#include <string>

#include "platform/host/HostOptions.h"

namespace engine {

class AppLifecycle;

// Runs the game: starts SDL, lets the game launch, then runs frames until the
// director ends, the window closes or the frame limit is reached. Returns the
// process exit code (0 on a normal end; 1 when a screenshot could not be written or
// the game in play could not be kept on the way out).
class Application {
public:
    // A resizable, high-DPI window named as launch names it, at the frame
    // interval with the real elapsed time; the design area is letterboxed in it.
    // Minimising calls enterBackground, restoring enterForeground. Closing the
    // window, SIGTERM, SIGINT, SIGHUP and the script's quit line call enterBackground
    // too, then end the run.
    static int runWindowed(AppLifecycle& app, const HostOptions& options);
    // No window: frames stepped at the frame interval as fast as they go, until the
    // frame limit, the script's end or quit line, a quit signal or the director's
    // end; the quit line and the signals call enterBackground before the end.
    static int runHeadless(AppLifecycle& app, const HostOptions& options);
    // Whether a window can be opened at all (a display is there and answers);
    // otherwise `why` says what is missing.
    static bool hasDisplay(std::string& why);
    // A message box on the desktop, for a game started from a menu that cannot go on:
    // the player sees why before it ends. Returns when it is closed.
    static void showMessageBox(const std::string& title, const std::string& message);
};

}  // namespace engine
