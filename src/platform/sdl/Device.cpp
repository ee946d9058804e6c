#include "platform/Device.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdarg>
#include <cstdio>
#include <thread>

extern char** environ;

namespace engine {

namespace {

bool isWebAddress(const std::string& url)
{
    for (const char* scheme : {"https://", "http://"}) {
        if (url.rfind(scheme, 0) == 0 && url.size() > std::char_traits<char>::length(scheme)) {
            return true;
        }
    }
    return false;
}

}  // namespace

void Device::keepScreenOn(bool on)
{
    if (SDL_WasInit(SDL_INIT_VIDEO) == 0) {
        return;
    }
    if (on) {
        SDL_DisableScreenSaver();
    } else {
        SDL_EnableScreenSaver();
    }
}

bool Device::openUrl(const std::string& url)
{
    // Only web addresses: anything else (a path, a "-flag") could make xdg-open do
    // something other than show a page.
    if (!isWebAddress(url)) {
        log("Not opening \"%s\": not an http(s) address", url.c_str());
        return false;
    }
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

std::string Device::appVersion()
{
    return QUILLAMO_VERSION;
}

void Device::log(const char* format, ...)
{
    std::va_list arguments;
    va_start(arguments, format);
    std::vfprintf(stderr, format, arguments);
    va_end(arguments);
    std::fputc('\n', stderr);
}

}  // namespace engine
