#include "platform/host/Application.h"
#include "platform/host/HostOptions.h"
#include "platform/web/PageBridge.h"
#include "screens/AppDelegate.h"

// The browser host. The page (web/page.js) has checked that the browser can run the
// game, taken the one lock on the records that a tab may hold, mounted the records'
// folder and read it back from IndexedDB before this runs; the language follows the
// browser's unless the player chose one. The game then runs as in a window, its
// canvas sized by the page.
int main()
{
    AppDelegate::registerGame();
    engine::web::PageBridge::prepare();
    engine::HostOptions options;
    options.onFrame = engine::web::PageBridge::reportFrame;
    AppDelegate app(AppDelegate::Ads::On);
    return engine::Application::runWindowed(app, options);
}
