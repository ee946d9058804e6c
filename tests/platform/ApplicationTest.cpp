/*
 * Runs a small game through Application::runHeadless and checks the exit code and the PNG files it
 * leaves. HostOptions carries the frame count, the path of the final screenshot and an optional
 * input script. The game can refuse to launch, or end itself on Escape, which gives the tests a
 * failing start and an early stop.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/Engine.h"

using namespace engine;

namespace {

// A game that shows one scene and counts its frames.
class CountingGame : public AppLifecycle {
public:
    explicit CountingGame(bool launches = true) : launches_(launches) {}

    bool launch() override
    {
        // Refuses before touching the Director, so no view or scene is created.
        if (!launches_) {
            return false;
        }
        Director& director = Director::getInstance();
        director.createView("quillamo");
        Scene* scene = Scene::create();
        scene->addChild(ColorLayer::create({0, 128, 255, 255}));
        KeyListener* keys = KeyListener::create();
        // Reacts to the release, so a scripted key ends the game only once it has been let go.
        keys->onReleased = [](Key key) {
            if (key == Key::Escape) {
                Director::getInstance().end();
            }
        };
        scene->addListener(keys);
        director.runScene(scene);
        return true;
    }
    void enterBackground() override {}
    void enterForeground() override {}

private:
    bool launches_;
};

class ApplicationTest : public ::testing::Test {
protected:
    // Each test its own folder: ctest runs them side by side.
    std::filesystem::path work = std::filesystem::temp_directory_path() /
                                 ("quillamo-application-" + std::to_string(::getpid()) + "-" +
                                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { std::filesystem::create_directories(work); }
    void TearDown() override { std::filesystem::remove_all(work); }

    static InputScript script(const char* text)
    {
        std::string error;
        return *InputScript::parse(text, error);
    }
};

TEST_F(ApplicationTest, HeadlessRunWritesTheLastFrameAsPng)
{
    CountingGame game;
    HostOptions options;
    options.frames = 10;
    options.screenshot = (work / "last.png").string();
    EXPECT_EQ(Application::runHeadless(game, options), 0);
    EXPECT_TRUE(std::filesystem::exists(work / "last.png"));
}

TEST_F(ApplicationTest, AFailedLaunchOrAnUnwritableScreenshotFailsTheRun)
{
    CountingGame refuses(false);
    HostOptions options;
    options.frames = 5;
    EXPECT_NE(Application::runHeadless(refuses, options), 0);

    CountingGame game;
    // The parent folder is never created, so the game runs its 5 frames but the PNG cannot be
    // written.
    options.screenshot = (work / "no-such-dir" / "last.png").string();
    EXPECT_NE(Application::runHeadless(game, options), 0);
}

TEST_F(ApplicationTest, ScriptScreenshotsAndTheEndOfTheGameStopTheRun)
{
    CountingGame game;
    const std::string shot = (work / "shot.png").string();
    // Each line gives a frame and an action: a shot at 3, Escape at 5, which ends the game through
    // its listener, and a quit at 500 that is reached only if Escape does nothing.
    const InputScript input = script(("3 screenshot " + shot + "\n5 key escape\n500 quit\n").c_str());
    HostOptions options;
    // The options hold only a pointer, so the script must outlive the run.
    options.script = &input;
    options.screenshot = (work / "last.png").string();
    EXPECT_EQ(Application::runHeadless(game, options), 0);
    EXPECT_TRUE(std::filesystem::exists(shot));
    // The final screenshot is written even when the game ends itself.
    EXPECT_TRUE(std::filesystem::exists(work / "last.png"));
}

}  // namespace
