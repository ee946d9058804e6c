#include "platform/base/Device.h"

#include <SDL.h>

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <filesystem>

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
