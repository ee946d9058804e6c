// The player's view: the real game in a real window (run it under Xvfb), ads on,
// from the title through a game and its result, one line of figures per screen,
// and the time from a real key press to the screen (KeyToScreen).
// `make bench` runs it; prints JSON for bench/player_table.py.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <unistd.h>
#include <filesystem>
#include <string>
#include <vector>

#include "KeyToScreen.h"
#include "PlayerRun.h"
#include "condition/DebugSetting.h"
#include "platform/host/Application.h"
#include "platform/input/InputScript.h"
#include "platform/store/KeyValueStore.h"
#include "rules/SeedSource.h"
#include "screens/AppDelegate.h"

namespace {

// The walk, screen by screen; a new screen is one more line. Frames at 60 a second;
// the taps are those of the scripted end-to-end game (design coordinates).
std::vector<PlayerScreen> walk()
{
    return {
        {"title, idle", 300, {{300, "tap 540 672"}}},
        {"ad-loading", 100, {}},
        {"home, interstitial", 230, {{230, "tap 540 458"}}},
        {"home, banner", 180, {}},
        {"home, idle", 300, {}},
        {"controls dialog", 120, {{0, "tap 240 1020"}, {40, "tap 742 990"}, {80, "tap 540 250"}}, 70},
        {"help pages", 300, {{0, "tap 240 720"}, {70, "tap 636 150"}, {100, "tap 636 150"}, {130, "tap 636 150"},
                             {160, "tap 636 150"}, {190, "tap 636 150"}, {220, "tap 636 150"}, {260, "tap 144 180"}}, 210},
        {"score pages", 220, {{0, "tap 540 1020"}, {70, "tap 636 150"}, {100, "tap 636 150"}, {130, "tap 636 150"},
                              {180, "tap 144 180"}}, 120},
        {"achievements", 200, {{0, "tap 840 1020"}, {70, "down 540 500"}, {72, "move 540 700"}, {74, "move 540 900"},
                               {76, "move 540 1100"}, {78, "up 540 1100"}, {160, "tap 144 180"}}, 120},
        {"game selection", 140, {{0, "tap 540 360"}, {70, "tap 540 1200"}, {100, "tap 540 1320"}, {130, "tap 540 360"}}},
        {"game, autoplay", 1500, {}},
        {"game, keys", 480, {}},
        {"pause dialog", 120, {{0, "key escape"}}},
        {"pause, controls", 120, {{0, "tap 540 960"}, {60, "tap 540 250"}}, 50},
        {"result", 420, {{0, "tap 540 1200"}, {30, "tap 759 816"}}},
    };
}

}  // namespace

int main(int argc, char** argv)
{
    // quillamo_player_bench [SCALE|fullscreen [SHOTS_DIR]]: the window's size as a
    // share of the design size (0.55 fits a 1080-line screen) or the whole screen,
    // and where to keep a picture of each screen.
    const std::string size = argc > 1 ? argv[1] : "0.55";
    const bool fullscreen = size == "fullscreen";
    const std::string shots = argc > 2 ? argv[2] : "";
    const std::filesystem::path data = std::filesystem::temp_directory_path() / ("quillamo-player-" + std::to_string(getpid()));
    std::filesystem::create_directories(data);
    AppDelegate::registerGame();
    engine::KeyValueStore::setDirectory(data.string());
    SeedSource::fix(7);
    DebugSetting::isAutoPlay = true;

    PlayerRun run(walk());
    const auto [keysFirst, keysLast] = run.framesOf("game, keys");
    KeyToScreen keys(keysFirst, keysLast);
    std::string error;
    const std::optional<engine::InputScript> script = engine::InputScript::parse(run.script(shots), error);
    if (!script) {
        std::fprintf(stderr, "quillamo_player_bench: %s\n", error.c_str());
        return 1;
    }
    engine::HostOptions options;
    if (fullscreen) {
        options.fullscreen = true;
    } else {
        options.scale = std::strtof(size.c_str(), nullptr);
    }
    options.script = &*script;
    options.onFrame = [&run, &keys](const engine::FrameReport& report) {
        keys.onFrame(report);
        run.onFrame(report);
    };
    AppDelegate app;
    const int result = engine::Application::runWindowed(app, options);
    std::filesystem::remove_all(data);
    std::string report = run.json();
    report.insert(report.rfind('}'), ", \"key_to_screen\": " + keys.json());
    std::fputs(report.c_str(), stdout);
    return result;
}
