#include "platform/web/PageBridge.h"

#include <SDL.h>
#include <emscripten/emscripten.h>

#include <string>
#include <typeinfo>

#include "platform/host/Director.h"
#include "platform/store/KeyValueStore.h"
#include "platform/scene/Scene.h"

namespace engine::web {

void PageBridge::prepare()
{
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "emscripten");
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "emscripten");
    SDL_SetHint(SDL_HINT_VIDEO_HIGHDPI_DISABLED, "1");
    KeyValueStore::setDirectory(recordsFolder);
    // Not waited for: the page copies the folder out in the background and runs one
    // more copy when writes arrive while one is going on.
    KeyValueStore::setCommitListener([] { MAIN_THREAD_ASYNC_EM_ASM({ Module.quillamoSyncRecords(); }); });
}

void PageBridge::reportFrame(const FrameReport& report)
{
    MAIN_THREAD_ASYNC_EM_ASM({ Module.quillamoFrameDone($0); }, report.workSeconds * 1000.0);
    // The screen showing, by its class, whenever it changes: what the browser tests
    // wait on, the page being unable to look inside the game otherwise.
    static std::string shown;
    const Scene* scene = Director::getInstance().runningScene();
    const char* name = scene != nullptr ? typeid(*scene).name() : "";
    if (shown != name) {
        shown = name;
        // Waited for: the name is read before this returns.
        MAIN_THREAD_EM_ASM({ Module.quillamoScreen(UTF8ToString($0)); }, name);
    }
}

}  // namespace engine::web
