#include "platform/base/Device.h"

#include <emscripten/emscripten.h>

#include <string_view>

namespace engine {

namespace {

// The game's own pages are served beside the page at the path they have in its file
// system (/assets/pages/...): a file address of one becomes that relative address.
std::string pageAddress(const std::string& url)
{
    constexpr std::string_view shipped = "file:///assets/";
    return url.rfind(shipped, 0) == 0 ? "assets/" + url.substr(shipped.size()) : url;
}

}  // namespace

// In the browser a page opens in a new tab of the same browser, on the page's own
// thread (the game runs on a worker). The tap that asked for it is still the user's
// recent gesture, so the browser does not take it for a pop-up.
bool Device::launchBrowser(const std::string& url)
{
    const std::string address = pageAddress(url);
    // Waited for: the address lives only as long as this call.
    MAIN_THREAD_EM_ASM({ window.open(UTF8ToString($0), "_blank", "noopener"); }, address.c_str());
    return true;
}

// A tab opened without an opener tells the game nothing back, so there is no
// failure to report after the fact.
bool Device::takeBrowserFailure()
{
    return false;
}

}  // namespace engine
