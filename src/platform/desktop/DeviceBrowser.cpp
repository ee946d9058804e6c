#include "platform/Device.h"

#include <spawn.h>
#include <sys/wait.h>

#include <thread>

extern char** environ;

namespace engine {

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
    std::thread([child] { waitpid(child, nullptr, 0); }).detach();
    return true;
}

}  // namespace engine
