/*
 * Checks the text scripts that replay input, from their lines to what a scene hears.
 * InputScript::parse turns text into events or fills an error string, and the tests look at its
 * result before they dereference it. The last test hands a parsed script to a ScriptPlayer, which
 * delivers the events of one frame at a time to the Director's events while a headless runner
 * steps the scene. Its log shows both what was delivered and in which frame.
 */
#include <gtest/gtest.h>

#include "platform/Engine.h"

using namespace engine;

namespace {

using Kind = ScriptEvent::Kind;

TEST(InputScriptTest, ReadsEveryEventKind)
{
    std::string error;
    const auto script = InputScript::parse("# opening taps\n"
                                           "120 tap 540 300\n"
                                           "130 down 300 600   # drag\n"
                                           "131 move 300 420.5\n"
                                           "140 up 300 420\n"
                                           "\n"
                                           "200 key escape\n"
                                           "201 keydown left\n"
                                           "202 keyup left\n"
                                           "260 screenshot out.png\n"
                                           "270 focus lost\n"
                                           "280 focus gained\n"
                                           "300 quit\n",
                                           error);
    ASSERT_TRUE(script) << error;
    const auto& events = script->events();
    ASSERT_EQ(events.size(), 11u);
    struct Expected {
        long frame;
        Kind kind;
        int line;
    };
    const Expected expected[] = {{120, Kind::Tap, 2},    {130, Kind::Down, 3},    {131, Kind::Move, 4},
                                 {140, Kind::Up, 5},     {200, Kind::Key, 7},     {201, Kind::KeyDown, 8},
                                 {202, Kind::KeyUp, 9},  {260, Kind::Screenshot, 10}, {270, Kind::FocusLost, 11},
                                 {280, Kind::FocusGained, 12}, {300, Kind::Quit, 13}};
    for (std::size_t i = 0; i < events.size(); ++i) {
        EXPECT_EQ(events[i].frame, expected[i].frame) << i;
        EXPECT_EQ(events[i].kind, expected[i].kind) << i;
        EXPECT_EQ(events[i].line, expected[i].line) << i;
    }
    EXPECT_EQ(events[0].at, Vec2(540, 300));
    EXPECT_EQ(events[2].at, Vec2(300, 420.5f));
    EXPECT_EQ(events[4].key, Key::Escape);
    EXPECT_EQ(events[5].key, Key::Left);
    EXPECT_EQ(events[7].path, "out.png");
    EXPECT_EQ(script->lastFrame(), 300);
}

TEST(InputScriptTest, EventsComeInFrameOrderKeepingLineOrderWithinAFrame)
{
    std::string error;
    // Sorting by frame has to be stable: frame 50 moves behind both frame 10 events, while keydown
    // stays ahead of keyup. The other way round, z would be left held.
    const auto script = InputScript::parse("50 key x\n10 keydown z\n10 keyup z\n", error);
    ASSERT_TRUE(script);
    EXPECT_EQ(script->events()[0].kind, Kind::KeyDown);
    EXPECT_EQ(script->events()[1].kind, Kind::KeyUp);
    EXPECT_EQ(script->events()[2].frame, 50);
}

TEST(InputScriptTest, MalformedLinesNameTheirLineAndTheFault)
{
    struct Case {
        const char* text;
        const char* error;
    };
    const Case cases[] = {
        {"10 tap 1 2\nten tap 1 2\n", "line 2: 'ten' is not a frame number"},
        {"-1 quit\n", "line 1: '-1' is not a frame number"},
        {"# c\n\n5\n", "line 3: an event is missing"},
        {"5 tapp 1 2\n", "line 1: unknown event 'tapp'"},
        {"5 tap 1\n", "line 1: tap takes 2 value(s), found 1"},
        {"5 move 1 2 3\n", "line 1: move takes 2 value(s), found 3"},
        {"5 down x 2\n", "line 1: 'x 2' is not a point"},
        {"5 up 1 nan\n", "line 1: '1 nan' is not a point"},
        {"5 key f13\n", "line 1: unknown key 'f13'"},
        {"5 keydown\n", "line 1: keydown takes 1 value(s), found 0"},
        {"5 screenshot\n", "line 1: screenshot takes 1 value(s), found 0"},
        {"5 quit now\n", "line 1: quit takes 0 value(s), found 1"},
        {"5 focus away\n", "line 1: focus is 'lost' or 'gained', not 'away'"},
        {"5 focus\n", "line 1: focus takes 1 value(s), found 0"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(InputScript::parse(c.text, error)) << c.text;
        // rfind() from position 0 matches only at the start, so a message may go on after the
        // expected text.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << "got: " << error;
    }
}

TEST(InputScriptTest, KeyNamesRoundTrip)
{
    for (const char* name : {"escape", "left", "right", "up", "down", "z", "x", "c", "space", "enter", "7"}) {
        const auto key = keyFromName(name);
        ASSERT_TRUE(key) << name;
        EXPECT_EQ(keyName(*key), name);
    }
    // Names are matched by case, and the name of Key::Unknown cannot be scripted.
    EXPECT_FALSE(keyFromName("Escape"));
    EXPECT_FALSE(keyFromName("unknown"));
}

TEST(InputScriptTest, PlayerHoldsTapsAndKeysForOneFrameAndStopsAtQuit)
{
    std::string error;
    // The tap at frame 9 lies beyond both the quit and the loop below, so it must leave no trace
    // in the log.
    const auto script = InputScript::parse("0 tap 10 20\n2 key z\n3 screenshot a.png\n4 quit\n9 tap 1 1\n", error);
    ASSERT_TRUE(script);
    HeadlessRunner runner;
    Scene* scene = Scene::create();
    Director::getInstance().runScene(scene);
    std::vector<std::string> log;
    AllTouchesListener* touches = AllTouchesListener::create();
    touches->onBegan = [&](const std::vector<Touch>&) { log.push_back("down"); };
    touches->onEnded = [&](const std::vector<Touch>&) { log.push_back("up"); };
    scene->addListener(touches);
    KeyListener* keys = KeyListener::create();
    keys->onPressed = [&](Key) { log.push_back("press"); };
    keys->onReleased = [&](Key) { log.push_back("release"); };
    scene->addListener(keys);

    ScriptPlayer player(*script);
    const auto shoot = [&](const std::string& path) { log.push_back("shot " + path); };
    std::vector<bool> goesOn;
    for (long frame = 0; frame <= 5; ++frame) {
        // Delivery comes before the step, and the bar closes the frame's entries. Frame 0 logs
        // "down" and frame 1 "up"; the key pressed at frame 2 is released at frame 3, ahead of
        // that frame's screenshot.
        goesOn.push_back(player.deliver(frame, Director::getInstance().events(), shoot));
        log.push_back("|");
        runner.step();
    }
    EXPECT_EQ(log, (std::vector<std::string>{"down", "|", "up", "|", "press", "|", "release", "shot a.png", "|",
                                             "|", "|"}));
    // Only the frame that holds the quit returns false. Frame 5 returns true again, so a caller
    // has to stop at the first false.
    EXPECT_EQ(goesOn, (std::vector<bool>{true, true, true, true, false, true}));
}

}  // namespace
