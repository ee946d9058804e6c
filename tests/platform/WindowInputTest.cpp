#include <gtest/gtest.h>

#include "platform/Engine.h"
#include "platform/sdl/SdlRuntime.h"
#include "platform/sdl/WindowInput.h"
#include "platform/sdl/WindowView.h"

using namespace engine;

namespace {

// Takes the game's place and counts the calls it gets. It stops and starts the director's frames
// itself, so the minimising test's checks of framesStopped() rely on these overrides being
// reached.
class LifecycleProbe : public AppLifecycle {
public:
    bool launch() override { return true; }
    void enterBackground() override
    {
        ++backgrounds;
        Director::getInstance().stopFrames();
    }
    void enterForeground() override
    {
        ++foregrounds;
        Director::getInstance().startFrames();
    }
    int backgrounds = 0;
    int foregrounds = 0;
};

// The window's events as SDL delivers them, on SDL's dummy video driver: a real
// window object without a screen.
class WindowInputTest : public ::testing::Test {
protected:
    WindowInputTest()
    {
        // The director is shared by every test in the process, so whatever an earlier one left in
        // it has to go before a new view is set.
        Director::getInstance().reset();
        sdl::SdlRuntime::startVideo();
        auto view = sdl::WindowView::open("test", {540, 960, false});
        // Taken before the view is handed to the director below, because a unique_ptr that has
        // been moved from is null.
        window = view.get();
        Director::getInstance().setView(std::move(view));
        scene = Scene::create();
        Director::getInstance().runScene(scene);
        input = std::make_unique<sdl::WindowInput>(*window, app);
    }
    ~WindowInputTest() override
    {
        // The input was built on the window, so it goes first, before the reset can take the view
        // away. Left to the fixture's own member destruction, it would go only after this body has
        // run.
        input.reset();
        Director::getInstance().reset();
    }

    void windowEvent(SDL_WindowEventID id)
    {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = id;
        input->handle(event);
    }
    void mouse(Uint32 type, int x, int y)
    {
        SDL_Event event{};
        event.type = type;
        // SDL_Event is a union, so the coordinates must go into the member that belongs to the
        // type. The button mask of a motion event is not filled in, not even for a move between a
        // press and a release.
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = x;
            event.motion.y = y;
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = x;
            event.button.y = y;
        }
        input->handle(event);
    }
    // A non-zero `repeat` marks the key-downs that SDL reports while a key is held. The scancode
    // is not filled in, so a key is known here by its keycode and modifiers.
    void key(Uint32 type, SDL_Keycode code, Uint8 repeat = 0, Uint16 mod = KMOD_NONE)
    {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.sym = code;
        event.key.keysym.mod = mod;
        event.key.repeat = repeat;
        input->handle(event);
    }

    // Collects the keys the scene gets into `pressed` and `released`.
    void listenToKeys()
    {
        KeyListener* keys = KeyListener::create();
        keys->onPressed = [this](Key k) { pressed.push_back(k); };
        keys->onReleased = [this](Key k) { released.push_back(k); };
        scene->addListener(keys);
    }

    LifecycleProbe app;
    std::vector<Key> pressed;
    std::vector<Key> released;
    // Borrowed: the view itself was handed to the director, so this must not be used after the
    // director's reset.
    sdl::WindowView* window = nullptr;
    Scene* scene = nullptr;
    std::unique_ptr<sdl::WindowInput> input;
};

TEST_F(WindowInputTest, MinimisingStopsTheFramesAndRestoringRestartsThem)
{
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    // The same event again while already minimised must not count as a second trip to the
    // background.
    windowEvent(SDL_WINDOWEVENT_MINIMIZED);
    EXPECT_EQ(app.backgrounds, 1);
    EXPECT_TRUE(Director::getInstance().framesStopped());
    windowEvent(SDL_WINDOWEVENT_RESTORED);
    EXPECT_EQ(app.foregrounds, 1);
    EXPECT_FALSE(Director::getInstance().framesStopped());
    // The restore is reported once: the first call takes it, and the next one finds nothing.
    EXPECT_TRUE(input->takeRestored());
    EXPECT_FALSE(input->takeRestored());
    windowEvent(SDL_WINDOWEVENT_RESTORED);  // not minimised: nothing to restore
    EXPECT_EQ(app.foregrounds, 1);
}

TEST_F(WindowInputTest, TheMouseIsATouchInDesignCoordinates)
{
    std::vector<Touch> began;
    std::vector<Touch> ended;
    AllTouchesListener* touches = AllTouchesListener::create();
    touches->onBegan = [&](const std::vector<Touch>& t) { began.push_back(t.front()); };
    touches->onEnded = [&](const std::vector<Touch>& t) { ended.push_back(t.front()); };
    scene->addListener(touches);
    // A 540 × 960 window: one window point is two design units, y flipped.
    mouse(SDL_MOUSEMOTION, 10, 10);  // no button held: no touch
    mouse(SDL_MOUSEBUTTONDOWN, 270, 480);
    mouse(SDL_MOUSEMOTION, 100, 900);
    mouse(SDL_MOUSEBUTTONUP, 100, 900);
    ASSERT_EQ(began.size(), 1u);
    ASSERT_EQ(ended.size(), 1u);
    // The design is 1080 × 1920, so the press at (270, 480) becomes x = 270 * 2 = 540 and y = (960
    // - 480) * 2 = 960. The middle is the same with y flipped or not; the release at (100, 900)
    // shows the flip, with y = (960 - 900) * 2 = 120.
    EXPECT_EQ(began[0].location, Vec2(540, 960));
    EXPECT_EQ(ended[0].location, Vec2(200, 120));
    // A touch keeps the place where it began, however far the pointer has moved by its end.
    EXPECT_EQ(ended[0].startLocation, Vec2(540, 960));
}

// The wheel turns arrive where the pointer is, in design coordinates, a flipped
// wheel's the other way round, and scroll the scroll view under the pointer.
TEST_F(WindowInputTest, TheWheelScrollsTheViewUnderThePointer)
{
    // With its position as the lower left corner, the view reaches from 140 to 940 across and from
    // 400 to 1400 up. The content is 2000 units taller than the view, which leaves room to scroll.
    ScrollView* view = ScrollView::create({800, 1000});
    view->setPosition(140, 400);
    view->setInnerSize({800, 3000});
    scene->addChild(view);
    std::vector<std::pair<Vec2, float>> turns;
    WheelListener* probe = WheelListener::create();
    // Records the turns that get past the scroll view: of the four made below, only the one
    // outside it may arrive.
    probe->onScrolled = [&](const Vec2& at, float notches) {
        turns.emplace_back(at, notches);
        return false;
    };
    scene->addListener(probe);
    const auto wheel = [&](int x, int y, float notches, Uint32 direction) {
        SDL_Event event{};
        event.type = SDL_MOUSEWHEEL;
        event.wheel.mouseX = x;
        event.wheel.mouseY = y;
        // SDL gives a turn both as a float and as a whole number; the two are filled in alike so
        // that they agree.
        event.wheel.preciseY = notches;
        event.wheel.y = static_cast<Sint32>(notches);
        event.wheel.direction = direction;
        input->handle(event);
    };
    wheel(270, 480, -3, SDL_MOUSEWHEEL_NORMAL);  // towards the user: further down the list
    EXPECT_EQ(view->scrollOffset(), 3 * ScrollView::WheelStep);
    // A flipped wheel reports the opposite sign, so -1 counts as +1 and takes one of the three
    // steps back.
    wheel(270, 480, -1, SDL_MOUSEWHEEL_FLIPPED);
    EXPECT_EQ(view->scrollOffset(), 2 * ScrollView::WheelStep);
    // Ten notches up from an offset of two steps would go past the start, so the offset is held at
    // zero.
    wheel(270, 480, 10, SDL_MOUSEWHEEL_NORMAL);  // stops at the top
    EXPECT_EQ(view->scrollOffset(), 0.0f);
    wheel(20, 20, -2, SDL_MOUSEWHEEL_NORMAL);  // outside the view: the scene's
    EXPECT_EQ(view->scrollOffset(), 0.0f);
    ASSERT_EQ(turns.size(), 1u);
    // The window point (20, 20) in design units: x = 20 * 2 = 40, y = (960 - 20) * 2 = 1880.
    EXPECT_EQ(turns[0].first, Vec2(40, 1880));
    EXPECT_EQ(turns[0].second, -2.0f);
}

// The phone's back key and a keyboard's Esc stay apart: a dialog takes Esc as a
// cancel, the back key is left to the screens.
TEST_F(WindowInputTest, KeysArriveWithoutRepeatsAndTheBackKeyApartFromEsc)
{
    listenToKeys();
    key(SDL_KEYDOWN, SDLK_LEFT);
    key(SDL_KEYDOWN, SDLK_LEFT, 1);
    key(SDL_KEYUP, SDLK_LEFT);
    key(SDL_KEYDOWN, SDLK_AC_BACK);
    key(SDL_KEYUP, SDLK_AC_BACK);
    key(SDL_KEYDOWN, SDLK_ESCAPE);
    key(SDL_KEYDOWN, SDLK_PAUSE);
    key(SDL_KEYDOWN, SDLK_F1);
    key(SDL_KEYDOWN, SDLK_z);
    EXPECT_EQ(pressed, (std::vector<Key>{Key::Left, Key::Back, Key::Escape, Key::Pause, Key::F1, Key::Z}));
    EXPECT_EQ(released, (std::vector<Key>{Key::Left, Key::Back}));
}

TEST_F(WindowInputTest, F11AndAltEnterSwitchFullscreenWithoutTheGameSeeingThem)
{
    listenToKeys();
    struct Case {
        SDL_Keycode code;
        Uint16 mod;
    };
    // Either Alt key will do, and Shift does not keep F11 from switching. The number of switches
    // is even, so the window is back out of fullscreen for the check of Enter alone.
    const Case switches[] = {{SDLK_F11, KMOD_NONE}, {SDLK_RETURN, KMOD_LALT}, {SDLK_KP_ENTER, KMOD_RALT},
                             {SDLK_F11, KMOD_LSHIFT}};
    bool fullscreen = false;
    for (const Case& c : switches) {
        key(SDL_KEYDOWN, c.code, 0, c.mod);
        key(SDL_KEYDOWN, c.code, 1, c.mod);  // held: one switch only
        // The key-up has to be held back too, or the game would see a release without its press.
        key(SDL_KEYUP, c.code, 0, c.mod);
        fullscreen = !fullscreen;
        EXPECT_EQ(window->fullscreen(), fullscreen) << SDL_GetKeyName(c.code);
        // Fullscreen or not, the window remembers the size it has as a window.
        EXPECT_EQ(window->placement(), (WindowPlacement{540, 960, fullscreen}));
    }
    EXPECT_TRUE(pressed.empty());
    EXPECT_TRUE(released.empty());
    // Enter alone is the game's.
    key(SDL_KEYDOWN, SDLK_RETURN);
    key(SDL_KEYUP, SDLK_RETURN);
    EXPECT_FALSE(window->fullscreen());
    EXPECT_EQ(pressed, std::vector<Key>{Key::Enter});
    EXPECT_EQ(released, std::vector<Key>{Key::Enter});
}

// Closing is a request the frame loop answers (the game goes to the background
// first, then the run ends); the window input itself ends nothing.
TEST_F(WindowInputTest, ClosingTheWindowIsAQuitRequest)
{
    EXPECT_FALSE(input->quitRequested());
    SDL_Event event{};
    event.type = SDL_QUIT;
    input->handle(event);
    EXPECT_TRUE(input->quitRequested());
    EXPECT_FALSE(Director::getInstance().hasEnded());
}

TEST_F(WindowInputTest, TheWindowShowsTheDrawnFrame)
{
    ColorLayer* white = ColorLayer::create({255, 255, 255, 255});
    scene->addChild(white);
    Director::getInstance().drawFrame();
    const Image shown = window->pixels();
    ASSERT_EQ(shown.width(), 540);
    ASSERT_EQ(shown.height(), 960);
    // The image has the window's size, not the design's, so this is its middle pixel.
    EXPECT_EQ(shown.pixel(270, 480), Rgba(255, 255, 255, 255));
}

}  // namespace
