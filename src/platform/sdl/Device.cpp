#include "platform/Device.h"

#include <SDL.h>
#include <spawn.h>
#include <sys/wait.h>

#include <atomic>
#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <filesystem>
#include <thread>

extern char** environ;

namespace engine {

namespace {

// Set by the thread that reaps xdg-open, read on the main thread.
std::atomic<bool> browserFailed{false};

bool isWebAddress(const std::string& url)
{
    for (const char* scheme : {"https://", "http://"}) {
        if (url.rfind(scheme, 0) == 0 && url.size() > std::char_traits<char>::length(scheme)) {
            return true;
        }
    }
    return false;
}

// A file:// address of an absolute path: every byte but the unreserved ones and the
// slashes percent-encoded, so that no name can read as another address.
std::string fileUrl(const std::string& path)
{
    static const char* const hex = "0123456789ABCDEF";
    std::string url = "file://";
    for (const unsigned char c : path) {
        if (std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~') {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += hex[c >> 4];
            url += hex[c & 0x0F];
        }
    }
    return url;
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
    return launchBrowser(url);
}

bool Device::openFile(const std::string& path)
{
    std::error_code error;
    if (path.empty() || path.front() != '/' || !std::filesystem::is_regular_file(path, error)) {
        log("Not opening \"%s\": not a file of the game", path.c_str());
        return false;
    }
    return launchBrowser(fileUrl(path));
}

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
