// The source of this header is in platform/sdl/ (Device.cpp), the backend that implements it.
#pragma once

#include <string>

namespace engine {

// What the game asks of the machine it runs on.
class Device {
public:
    // Keeps the display from blanking or locking while on (the autoplayer's long runs).
    static void keepScreenOn(bool on);
    // Opens an http(s) address in the user's browser: on the desktop `xdg-open` is
    // started with the address as its only argument, never through a shell, and not
    // waited for; in the browser it opens in a new tab.
    // Returns false for anything that is not an http or https address, or when
    // xdg-open cannot be started.
    static bool openUrl(const std::string& url);
    // Opens a page the game ships (an absolute path to a regular file) in the
    // browser, as a file:// address, the same way; false for anything else.
    static bool openFile(const std::string& path);
    // True once, when the last page opened started xdg-open and xdg-open then
    // ended with an error (no browser, no handler for the address): the start
    // alone says nothing of that, so a screen that opened a page asks here.
    static bool takeBrowserFailure();
    // The application's version name, e.g. "1.0.0".
    static std::string appVersion();
    // One formatted debug line on standard error; nothing depends on it.
    [[gnu::format(printf, 1, 2)]] static void log(const char* format, ...);

private:
    // The host's own (platform/desktop/, platform/web/).
    static bool launchBrowser(const std::string& url);
};

}  // namespace engine
