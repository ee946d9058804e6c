#include "platform/base/Device.h"

#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <thread>

extern char** environ;

namespace engine {

namespace {

// Set by the thread that reaps xdg-open, read on the main thread.
std::atomic<bool> browserFailed{false};

}  // namespace

// The desktop's browser is another program: xdg-open, with the address as its one
// argument.
bool Device::launchBrowser(const std::string& url)
{
    std::string program = "xdg-open";
    std::string argument = url;
    char* argv[] = {program.data(), argument.data(), nullptr};
    pid_t child = 0;
    if (posix_spawnp(&child, "xdg-open", nullptr, nullptr, argv, environ) != 0) {
        log("Cannot start xdg-open for %s", url.c_str());
        return false;
    }
    // Reap it in the background so the game never waits for the browser.
    browserFailed.store(false);
    std::thread([child] {
        int status = 0;
        if (waitpid(child, &status, 0) == child && (!WIFEXITED(status) || WEXITSTATUS(status) != 0)) {
            browserFailed.store(true);
        }
    }).detach();
    return true;
}

bool Device::takeBrowserFailure()
{
    return browserFailed.exchange(false);
}

}  // namespace engine
