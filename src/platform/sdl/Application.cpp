#include "platform/host/Application.h"

#include <SDL.h>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <cmath>
#include <cstdlib>
#include <optional>
#include <string>

#include "platform/host/AppLifecycle.h"
#include "platform/host/Audio.h"
#include "platform/base/Device.h"
#include "platform/host/Director.h"
#include "platform/draw/FrameDrawer.h"
#include "platform/host/HeadlessRunner.h"
#include "platform/host/QuitSignals.h"
#include "platform/input/ScriptPlayer.h"
#include "platform/sdl/EventPump.h"
#include "platform/sdl/FrameClock.h"
#include "platform/sdl/SdlRuntime.h"
#include "platform/sdl/TextRenderer.h"
#include "platform/sdl/GamepadInput.h"
#include "platform/sdl/WindowInput.h"
#include "platform/sdl/WindowView.h"

namespace engine {

namespace {

// The fonts close while SDL_ttf still runs, then SDL goes down.
void stopSdl()
{
    sdl::TextRenderer::getInstance().clear();
    sdl::SdlRuntime::stop();
}

bool envSet(const char* name)
{
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0';
}

// Screenshots of a run: any that cannot be written fails the run at its end.
class Screenshots {
public:
    template <class Capture>
    void take(const std::string& path, Capture capture)
    {
        if (!capture().savePng(path)) {
            Device::log("Cannot write the screenshot %s", path.c_str());
            failed_ = true;
        }
    }
    // A screenshot line the run stopped before fails the run too: a picture asked
    // for and never made must not pass for one that was.
    void checkAllTaken(const std::optional<ScriptPlayer>& player, long framesRun)
    {
        const ScriptEvent* missed = player ? player->missedScreenshot() : nullptr;
        if (missed != nullptr) {
            Device::log("The screenshot %s (script line %d, after frame %ld) was never taken: the run stopped after %ld frames",
                        missed->path.c_str(), missed->line, missed->frame, framesRun);
            failed_ = true;
        }
    }
    bool failed() const { return failed_; }

private:
    bool failed_ = false;
};


// The picture decoder's thread reads pictures of megabytes into a heap of its own
// (glibc gives each thread one), and the main thread frees them there once their
// screen has gone: what they leave stays resident in that heap, where the main
// thread's next pictures never go (45 MB of it at the help screen's peak). One heap
// for every thread lets the next picture fill the place of the last. The other
// threads (the decoder, the ads) allocate a few times a screen, so they hardly ever
// wait for the main thread's lock. (Giving each large block pages of its own
// instead cost a page fault for every 4 KB of every new picture, frame and layer:
// 60,000 more over the walk, and longer frames where a dialog opens.)
void settleHeap()
{
#if defined(__GLIBC__)
    mallopt(M_ARENA_MAX, 1);
#endif
}

// A closed window, a quit signal or the script's quit line end the run the way the
// phone ends an app: it is sent to the background first, where the game keeps what
// is in play, and only then ended. False when what was in play could not be kept.
bool leave(AppLifecycle& app)
{
    app.enterBackground();
    if (!app.keptInPlay()) {
        Device::log("The game in play could not be kept: it is lost when the program ends");
        return false;
    }
    return true;
}

}  // namespace

bool Application::hasDisplay(std::string& why)
{
    if (!envSet("DISPLAY") && !envSet("WAYLAND_DISPLAY") && !envSet("SDL_VIDEODRIVER")) {
        why = "neither DISPLAY nor WAYLAND_DISPLAY is set";
        return false;
    }
    // Only the kind of display the desktop names is tried: probing the other one
    // prints its own complaint, and an unreachable display must end in one line.
    if (!envSet("SDL_VIDEODRIVER")) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, !envSet("WAYLAND_DISPLAY") ? "x11" : !envSet("DISPLAY") ? "wayland" : "wayland,x11");
    }
    if (!sdl::SdlRuntime::startVideo(&why)) {
        return false;
    }
    // When the display named cannot be reached, SDL falls back to drivers that draw
    // nowhere; a window nobody can see is no window, unless one was asked for.
    const std::string driver = SDL_GetCurrentVideoDriver();
    const bool invisible = driver == "offscreen" || driver == "dummy";
    if (invisible && !envSet("SDL_VIDEODRIVER")) {
        stopSdl();
        why = "only SDL's " + driver + " driver started";
        return false;
    }
    return true;
}

void Application::showMessageBox(const std::string& title, const std::string& message)
{
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr) != 0) {
        Device::log("Cannot show a message box: %s", SDL_GetError());
    }
}

int Application::runWindowed(AppLifecycle& app, const HostOptions& options)
{
    settleHeap();
    // Screen blanking stays the desktop's business until the game asks otherwise
    // (Device::keepScreenOn).
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    // Frames arrive finished; the window surface needs no GL texture behind it.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!sdl::SdlRuntime::startVideo()) {
        return 1;
    }
    Director& director = Director::getInstance();
    sdl::WindowView* window = nullptr;
    director.setViewFactory([&](const std::string& name, const ViewSettings&) -> std::unique_ptr<View> {
        // The design size is known by now: the launch sets it before it asks for the view.
        const WindowPlacement placement = WindowPlacement::starting(WindowPlacement::load(), options.scale,
                                                                    options.fullscreen, director.designSize());
        std::unique_ptr<sdl::WindowView> opened = sdl::WindowView::open(name, placement, options.icon);
        window = opened.get();
        return opened;
    });
    Audio& audio = Audio::getInstance();
    audio.openDevice();
    const bool launched = app.launch();
    if (launched && !director.hasView()) {
        // The game names its window when it creates it at launch; one that did not
        // still gets a window, untitled.
        director.createView("", app.viewSettings());
    }
    if (!launched || window == nullptr) {
        director.reset();
        audio.close();
        stopSdl();
        return 1;
    }
    director.drawer().setTracking(!options.fullRedraw);
    sdl::WindowInput input(*window, app);
    sdl::GamepadInput gamepads;
    std::optional<ScriptPlayer> player;
    if (options.script != nullptr) {
        player.emplace(*options.script);
    }
    Screenshots screenshots;
    const auto capture = [&] { return window->pixels(); };
    Uint64 shooting = 0;  // counter ticks spent writing screenshots this frame
    const ScriptPlayer::ScreenshotTaker shoot = [&](const std::string& path) {
        const Uint64 began = SDL_GetPerformanceCounter();
        screenshots.take(path, capture);
        shooting += SDL_GetPerformanceCounter() - began;
    };
    sdl::EventPump pump(window->sdlWindow());
    sdl::FrameClock clock([&pump](sdl::FrameClock::Clock::time_point deadline) { pump.sleepUntil(deadline); });
    long framesRun = 0;
    QuitSignals::install();
    bool scriptGoesOn = !player || player->deliver(0, director.events(), shoot);
    while (scriptGoesOn && !director.hasEnded()) {
        // Input late, work early: the wait for the frame's deadline comes first and the
        // events are read after it, so a key pressed during the wait is in the frame
        // that runs at once and on screen when that frame is presented, not one later.
        const bool stopped = director.framesStopped();
        const double step = stopped ? 0.0 : clock.waitForFrame(director.frameInterval());
        if (stopped) {
            SDL_WaitEventTimeout(nullptr, 100);
        }
        const Uint64 started = SDL_GetPerformanceCounter();
        if (!stopped) {
            pump.pump();
        }
        SDL_Event event;
        while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) {
            input.handle(event);
            gamepads.handle(event);
        }
        if (input.takeRestored()) {
            clock.restart();
        }
        if (director.hasEnded() || input.quitRequested() || QuitSignals::raised()) {
            break;
        }
        if (stopped || director.framesStopped()) {
            clock.restart();
            continue;
        }
        director.runFrame(step, true);
        audio.frameDone();
        ++framesRun;
        shooting = 0;
        scriptGoesOn = !player || player->deliver(framesRun, director.events(), shoot);
        // The first frame carries the start-up (the first pictures and fonts), and a
        // screenshot is the script's own: the clock starts afresh after either rather
        // than racing to make the time up.
        if (shooting > 0 || framesRun == 1) {
            clock.restart();
        }
        if (options.onFrame) {
            const Uint64 done = SDL_GetPerformanceCounter();
            const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
            options.onFrame({framesRun, static_cast<double>(done - started - shooting) / frequency,
                             static_cast<double>(shooting) / frequency, director.lastPresented()});
        }
        if (options.frames > 0 && framesRun >= options.frames) {
            break;
        }
    }
    bool kept = true;
    if (input.quitRequested() || QuitSignals::raised() || !scriptGoesOn) {
        kept = leave(app);
    }
    if (!options.screenshot.empty()) {
        screenshots.take(options.screenshot, capture);
    }
    screenshots.checkAllTaken(player, framesRun);
    if (!window->placement().save()) {
        Device::log("Cannot remember the window's size and fullscreen state");
    }
    director.reset();
    audio.close();
    stopSdl();
    return screenshots.failed() || !kept ? 1 : 0;
}

int Application::runHeadless(AppLifecycle& app, const HostOptions& options)
{
    settleHeap();
    Screenshots screenshots;
    Audio& audio = Audio::getInstance();
    bool recorded = true;
    bool kept = true;
    bool damageDiffers = false;
    {
        // A scale draws the frames at that share of the design size, as a window of it would.
        const float scale = options.scale.value_or(1.0f);
        HeadlessRunner runner({std::round(HeadlessRunner::DesignPixels.width * scale),
                               std::round(HeadlessRunner::DesignPixels.height * scale)});
        if (!options.audioOut.empty() && !audio.openRecording(options.audioOut)) {
            return 1;
        }
        if (!app.launch()) {
            audio.close();
            return 1;
        }
        Director& director = Director::getInstance();
        director.drawer().setTracking(!options.fullRedraw);
        std::optional<ScriptPlayer> player;
        if (options.script != nullptr) {
            player.emplace(*options.script);
        }
        const auto capture = [&] { return runner.capture(); };
        const ScriptPlayer::ScreenshotTaker shoot = [&](const std::string& path) { screenshots.take(path, capture); };
        const long limit = options.frames > 0 ? options.frames : (player ? player->lastFrame() + 1 : 0);
        QuitSignals::install();
        bool scriptGoesOn = !player || player->deliver(0, director.events(), shoot);
        long framesRun = 0;
        while (scriptGoesOn && !director.hasEnded() && !QuitSignals::raised() && (limit == 0 || framesRun < limit)) {
            std::string why;
            if (!options.checkDamage) {
                runner.step();
            } else if (!runner.stepChecked(1, why)) {
                Device::log("Drawn where it changed, %s", why.c_str());
                damageDiffers = true;
                break;
            }
            audio.frameDone();
            ++framesRun;
            scriptGoesOn = !player || player->deliver(framesRun, director.events(), shoot);
        }
        if (QuitSignals::raised() || !scriptGoesOn) {
            kept = leave(app);
        }
        if (!options.screenshot.empty()) {
            screenshots.take(options.screenshot, capture);
        }
        recorded = audio.close();
        screenshots.checkAllTaken(player, framesRun);
    }
    stopSdl();
    return screenshots.failed() || !recorded || !kept || damageDiffers ? 1 : 0;
}

}  // namespace engine
