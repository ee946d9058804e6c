#include "platform/host/QuitSignals.h"

#include <csignal>
#include <initializer_list>

namespace engine {

namespace {

volatile std::sig_atomic_t quitRaised = 0;

extern "C" void noteQuit(int signal)
{
    quitRaised = signal;
}

}  // namespace

void QuitSignals::install()
{
    quitRaised = 0;
    struct sigaction action {};
    action.sa_handler = noteQuit;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESETHAND;
    for (const int signal : {SIGTERM, SIGINT, SIGHUP}) {
        sigaction(signal, &action, nullptr);
    }
}

bool QuitSignals::raised()
{
    return quitRaised != 0;
}

void QuitSignals::endByIt()
{
    // The handler was reset when the signal came: raising it again ends the process.
    if (quitRaised != 0) {
        std::raise(quitRaised);
    }
}

}  // namespace engine
