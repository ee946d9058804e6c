// Frames drawn only where they changed are the frames drawn whole, pixel for pixel:
// every frame of a walk through the game with the ads on (the title, the ad-loading
// screen, home with its interstitial and banner, the controls dialog, the help,
// score and achievement pages, the game selection, an autoplayed game, the pause
// dialog, a game given up and its result's zoom, the fades between them) is drawn
// where it changed on the frame before, then drawn whole, and the two must match.
// At the design size and at a window's (a frame drawn smaller, where a drawing's
// edge falls between pixels).
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <string>

#include "condition/DebugSetting.h"
#include "platform/host/Application.h"
#include "platform/host/HostOptions.h"
#include "platform/input/InputScript.h"
#include "platform/store/KeyValueStore.h"
#include "rules/SeedSource.h"
#include "screens/AppDelegate.h"

namespace {

// Frames at 60 a second, taps in design coordinates (those of the player's-view walk).
constexpr const char* walk = R"(120 tap 540 672
450 tap 540 458
630 tap 240 1020
670 tap 742 730
710 tap 540 475
750 tap 240 720
820 tap 636 150
850 tap 636 150
880 tap 636 150
910 tap 636 150
1010 tap 144 180
1050 tap 540 1020
1120 tap 636 150
1150 tap 636 150
1230 tap 144 180
1270 tap 840 1020
1340 down 540 500
1342 move 540 700
1344 move 540 900
1346 move 540 1100
1348 up 540 1100
1430 tap 144 180
1470 tap 540 360
1540 tap 540 1200
1570 tap 540 1320
1600 tap 540 360
3110 key escape
3230 tap 540 1200
3260 tap 759 816
3650 quit
)";

class DamageTrackingTest : public ::testing::TestWithParam<float> {
protected:
    std::filesystem::path data = std::filesystem::temp_directory_path() /
                                 ("quillamo-damage-" + std::to_string(::getpid()) + "-" +
                                  std::to_string(static_cast<int>(GetParam() * 100)));
    void SetUp() override
    {
        std::filesystem::create_directories(data);
        engine::KeyValueStore::setDirectory(data.string());
        SeedSource::fix(7);
        DebugSetting::isAutoPlay = true;
    }
    void TearDown() override
    {
        DebugSetting::isAutoPlay = false;
        engine::KeyValueStore::getInstance().deleteFile();
        std::filesystem::remove_all(data);
    }
};

TEST_P(DamageTrackingTest, EveryFrameOfTheWalkIsTheWholeFrame)
{
    std::string error;
    const std::optional<engine::InputScript> script = engine::InputScript::parse(walk, error);
    ASSERT_TRUE(script) << error;
    engine::HostOptions options;
    options.scale = GetParam();
    options.script = &*script;
    options.checkDamage = true;
    AppDelegate app(AppDelegate::Ads::OnFrameClock);
    // The first frame that differs is logged with where it differs.
    EXPECT_EQ(engine::Application::runHeadless(app, options), 0);
}

INSTANTIATE_TEST_SUITE_P(FrameSizes, DamageTrackingTest, ::testing::Values(1.0f, 0.55f));

}  // namespace
