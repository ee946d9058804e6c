/*
 * Runs the desktop game from its command line to its exit status. What can be refused from the
 * options and the files they name is checked first, then the display, the records folder and its
 * lock, so a bad option never touches the store. The fixed seed, language and date are set before
 * the AppDelegate is built, and the run starts last. Wrong options, scripts and replays end with
 * 2, a missing display or unusable records folder with 1, and otherwise the run's own result is
 * returned.
 */
#include <csignal>
#include <memory>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "HostArguments.h"
#include "platform/host/Application.h"
#include "platform/host/DataFolderLock.h"
#include "platform/base/Device.h"
#include "platform/input/InputScript.h"
#include "platform/store/KeyValueStore.h"
#include "play/ReplaySession.h"
#include "records/ReplayFile.h"
#include "records/DailyClock.h"
#include "records/Language.h"
#include "rules/SeedSource.h"
#include "screens/AppDelegate.h"

// The desktop host: reads its options, points the store and the seed where they
// say, and runs the game in a window or headless.
int main(int argc, char** argv)
{
    // Past a file-size limit a save fails and the game says so; it is not killed.
    std::signal(SIGXFSZ, SIG_IGN);
    std::string error;
    const std::optional<HostArguments> arguments =
        HostArguments::parse(std::vector<std::string>(argv + 1, argv + argc), error);
    if (!arguments) {
        std::fprintf(stderr, "quillamo: %s\n%s", error.c_str(), HostArguments::usage());
        return 2;
    }
    // Help and version come before the checks that join options, so "--headless --help" prints the
    // help instead of asking for --frames.
    if (arguments->help) {
        std::fputs("quillamo: the number-block puzzle game\n", stdout);
        std::fputs(HostArguments::usage(), stdout);
        std::fputs(HostArguments::options(), stdout);
        return 0;
    }
    if (arguments->version) {
        std::printf("quillamo %s\n", engine::Device::appVersion().c_str());
        return 0;
    }
    // Without a window there is nothing to close, so the run needs an end from elsewhere. Zero can
    // only mean that --frames was not given, as the parser refuses it; --replay alone does not
    // count as an end.
    if (arguments->headless && arguments->frames == 0 && arguments->script.empty()) {
        std::fputs("quillamo: --headless runs a fixed number of frames: give --frames N or --script FILE\n", stderr);
        return 2;
    }
    if (!arguments->audioOut.empty() && !arguments->headless) {
        std::fputs("quillamo: --audio-out records a headless run: add --headless\n", stderr);
        return 2;
    }
    // A malformed script stops the run before any frame.
    std::optional<engine::InputScript> script;
    if (!arguments->script.empty()) {
        script = engine::InputScript::load(arguments->script, error);
        if (!script) {
            std::fprintf(stderr, "quillamo: %s\n", error.c_str());
            return 2;
        }
    }
    // A file that is no replay stops the run before any window, in one line.
    std::shared_ptr<const ReplayData> replay;
    if (!arguments->replay.empty()) {
        auto loaded = std::make_shared<ReplayData>();
        // The check runs only on a file that loaded, and whichever of the two fails leaves its
        // reason in error for the one message below.
        if (!ReplayFile::Load(arguments->replay, *loaded, error) || !ReplaySession::check(*loaded, error)) {
            std::fprintf(stderr, "quillamo: %s is no replay this game can show: %s\n", arguments->replay.c_str(),
                         error.c_str());
            return 2;
        }
        // From here on the replay is shared as const. It stays null when no --replay was given.
        replay = std::move(loaded);
    }
    if (!arguments->headless && !engine::Application::hasDisplay(error)) {
        std::fprintf(stderr, "quillamo: no display could be opened for a window (%s); use --headless to run without one\n",
                     error.c_str());
        return 1;
    }
    AppDelegate::registerGame();
    // The folder has to be set before prepareDirectory() below works on it; without the option the
    // store keeps its default place.
    if (!arguments->dataDir.empty()) {
        engine::KeyValueStore::setDirectory(arguments->dataDir);
    }
    if (!engine::KeyValueStore::getInstance().prepareDirectory(error)) {
        std::fprintf(stderr, "quillamo: cannot keep the records in %s\n", error.c_str());
        return 1;
    }
    // Held until the process ends. A folder that cannot hold a lock file cannot hold
    // a save either, so a second game there could spoil nothing.
    engine::DataFolderLock lock;
    switch (lock.take(engine::KeyValueStore::getInstance().getFilePath(), error)) {
    case engine::DataFolderLock::State::Held: break;
    case engine::DataFolderLock::State::TakenElsewhere:
        std::fprintf(stderr, "quillamo: %s\n", error.c_str());
        // A headless run reports on standard error alone, as it may have no display to show a box
        // on.
        if (!arguments->headless) {
            engine::Application::showMessageBox("quillamo", error);
        }
        return 1;
    case engine::DataFolderLock::State::Unavailable:
        engine::Device::log("No lock can be taken on the records folder (%s)", error.c_str());
        break;
    }
    // The three fixed values are set before the app object exists, so they already hold when its
    // constructor and the run begin.
    if (arguments->seed) {
        SeedSource::fix(*arguments->seed);
    }
    if (arguments->language) {
        Language::fix(*arguments->language);
    }
    if (arguments->date) {
        DailyClock::fix(*arguments->date);
    }

    engine::HostOptions options;
    options.scale = arguments->scale;
    options.fullscreen = arguments->fullscreen;
    options.icon = "app_icon.webp";
    options.frames = arguments->frames;
    // Points into the local script above, which outlives the run because main() returns only after
    // it.
    options.script = script ? &*script : nullptr;
    options.screenshot = arguments->screenshot;
    options.audioOut = arguments->audioOut;
    options.fullRedraw = arguments->fullRedraw;
    options.checkDamage = arguments->checkDamage;

    // --no-ads is tested first and so wins over --headless; a headless run without it still has
    // ads, on the frame clock.
    const AppDelegate::Ads ads = arguments->noAds  ? AppDelegate::Ads::Off
                               : arguments->headless ? AppDelegate::Ads::OnFrameClock
                                                     : AppDelegate::Ads::On;
    AppDelegate app(ads, replay);
    return arguments->headless ? engine::Application::runHeadless(app, options)
                               : engine::Application::runWindowed(app, options);
}
