#pragma once

namespace engine {

// The ways the desktop asks a program to end from outside: SIGTERM (a logout, a
// shutdown, kill), SIGINT (Ctrl+C) and SIGHUP (its terminal went). After install()
// they no longer end the process at once; they are noted, and the frame loop ends
// the run the same way as a closed window. A second one of them ends the process
// the usual way, so a program that hangs can still be stopped.
class QuitSignals {
public:
    static void install();
    // Whether one of them has come since install().
    static bool raised();
    // After the work is tidied up: ends the process by the signal that came, so
    // whoever sent it sees it took effect. Returns only when none came.
    static void endByIt();
};

}  // namespace engine
