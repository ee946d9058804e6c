// The source of this header is in platform/sdl/ (Device.cpp), the backend that implements it.
#pragma once

#include <string>

namespace engine {

// What the game asks of the machine it runs on.
class Device {
public:
    // Keeps the display from blanking or locking while on (the autoplayer's long runs).
    static void keepScreenOn(bool on);
    // Opens an http(s) address in the user's browser: `xdg-open` is started with the
    // address as its only argument, never through a shell, and not waited for.
    // Returns false for anything that is not an http or https address, or when
    // xdg-open cannot be started.
    static bool openUrl(const std::string& url);
    // Opens a page the game ships (an absolute path to a regular file) in the
    // browser, as a file:// address, the same way; false for anything else.
    static bool openFile(const std::string& path);
    // The application's version name, e.g. "1.0.0".
    static std::string appVersion();
    // One formatted debug line on standard error; nothing depends on it.
    [[gnu::format(printf, 1, 2)]] static void log(const char* format, ...);

private:
    static bool launchBrowser(const std::string& url);
};

}  // namespace engine
