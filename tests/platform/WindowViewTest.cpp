#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/Engine.h"
#include "platform/draw/FrameDrawer.h"
#include "platform/sdl/SdlRuntime.h"
#include "platform/sdl/WindowView.h"

using namespace engine;

namespace {

// The same scene, drawn by a window and by the headless view of the window's size.
Scene* sampleScene()
{
    Scene* scene = Scene::create();
    scene->addChild(GradientLayer::create({255, 0, 0, 255}, {0, 0, 255, 255}, {1080, 1920}));
    // Turned edges, partial opacity and an outlined label bring blending into the comparison, not
    // just flat fills.
    Sprite* turned = Sprite::create();
    turned->setTextureRect({0, 0, 300, 120});
    turned->setPosition(540, 960);
    turned->setRotation(30.0f);
    turned->setOpacity(160);
    scene->addChild(turned);
    Label* label = Label::create("はい 0123", "fonts/rounded-mplus-1c-medium.ttf", 96);
    label->setOutline({0, 0, 0, 96}, 8);
    label->setPosition(540, 1400);
    scene->addChild(label);
    return scene;
}

// A window of `size` as the director's view; null when none opens.
sdl::WindowView* openView(const WindowPlacement& size)
{
    Director::getInstance().reset();
    if (!sdl::SdlRuntime::startVideo()) {
        return nullptr;
    }
    std::unique_ptr<sdl::WindowView> window = sdl::WindowView::open("test", size);
    sdl::WindowView* view = window.get();
    if (window) {
        Director::getInstance().setView(std::move(window));
    }
    return view;
}

// Drawn straight into the window's pixels, letterboxed or not, and above the design
// size drawn at the window's size, not stretched up: the headless view of the
// window's size draws the very same frame.
TEST(WindowViewTest, TheWindowShowsPixelForPixelWhatTheHeadlessViewDraws)
{
    for (const WindowPlacement size : {WindowPlacement{540, 960}, WindowPlacement{700, 960}, WindowPlacement{1230, 2187}}) {
        SCOPED_TRACE(std::to_string(size.width) + " x " + std::to_string(size.height));
        Image headless;
        {
            HeadlessRunner runner({static_cast<float>(size.width), static_cast<float>(size.height)});
            Director::getInstance().runScene(sampleScene());
            headless = runner.capture();
        }
        sdl::WindowView* view = openView(size);
        ASSERT_NE(view, nullptr);
        Director::getInstance().runScene(sampleScene());
        Director::getInstance().drawFrame();
        const Image shown = view->pixels();
        ASSERT_EQ(shown.width(), headless.width());
        ASSERT_EQ(shown.height(), headless.height());
        int different = 0;
        for (int y = 0; y < shown.height(); ++y) {
            for (int x = 0; x < shown.width(); ++x) {
                different += shown.pixel(x, y).rgb() == headless.pixel(x, y).rgb() ? 0 : 1;
            }
        }
        EXPECT_EQ(different, 0);
        Director::getInstance().reset();
    }
}

// A window shows only what changed, sent as rectangles, at the design's size or
// above it: it ends up showing what presenting the whole frame shows.
TEST(WindowViewTest, PresentingWhatChangedShowsWhatPresentingTheWholeFrameShows)
{
    for (const int width : {540, 1230}) {
        SCOPED_TRACE(width);
        sdl::WindowView* view = openView({width, width * 16 / 9, false});
        ASSERT_NE(view, nullptr);
        Scene* scene = sampleScene();
        Director::getInstance().runScene(scene);
        Director::getInstance().drawFrame();
        Sprite* moving = Sprite::create();
        moving->setTextureRect({0, 0, 130, 90});
        moving->setColor({20, 200, 40});
        scene->addChild(moving);
        for (int step = 0; step < 4; ++step) {
            moving->setPosition(200.0f + 97.3f * static_cast<float>(step), 500.0f + 41.7f * static_cast<float>(step));
            ASSERT_TRUE(Director::getInstance().drawFrame());
            ASSERT_FALSE(Director::getInstance().drawer().lastWasWhole());
            const Image changed = view->pixels();
            Director::getInstance().redrawFrame();
            EXPECT_EQ(changed.bytes(), view->pixels().bytes()) << "step " << step;
        }
    }
    Director::getInstance().reset();
}

}  // namespace

namespace {

// Whether every pixel of the window left of `right` (the bar of a letterboxed
// window) is `color`.
bool barIs(const Image& shown, int right, const Rgb& color)
{
    for (int y = 0; y < shown.height(); ++y) {
        for (int x = 0; x < right; ++x) {
            if (!(shown.pixel(x, y).rgb() == color)) {
                return false;
            }
        }
    }
    return true;
}

// The one window open.
SDL_Window* openWindow()
{
    for (Uint32 id = 1; id < 1000; ++id) {
        if (SDL_Window* window = SDL_GetWindowFromID(id)) {
            return window;
        }
    }
    return nullptr;
}

// The frame is drawn into the window's game area only: the bars beside it are
// painted when the window or the area is new, and no frame after that touches
// them, drawn in parts or whole.
TEST(WindowViewTest, TheBarsArePaintedOnlyWhenTheWindowOrItsGameAreaIsNew)
{
    sdl::WindowView* view = openView({700, 960, false});
    ASSERT_NE(view, nullptr);
    Scene* scene = sampleScene();
    Director::getInstance().runScene(scene);
    Director::getInstance().drawFrame();
    ASSERT_EQ(Director::getInstance().viewport(), Rect(80, 0, 540, 960));
    EXPECT_TRUE(barIs(view->pixels(), 80, {0, 0, 0}));
    // Marked, the bar shows whether anything painted it again.
    SDL_Window* shown = openWindow();
    ASSERT_NE(shown, nullptr);
    SDL_Surface* screen = SDL_GetWindowSurface(shown);
    const SDL_Rect bar{0, 0, 80, 960};
    SDL_FillRect(screen, &bar, SDL_MapRGB(screen->format, 255, 0, 255));
    Sprite* moving = Sprite::create();
    moving->setTextureRect({0, 0, 130, 90});
    scene->addChild(moving);
    moving->setPosition(300, 500);
    ASSERT_TRUE(Director::getInstance().drawFrame());
    Director::getInstance().redrawFrame();
    EXPECT_TRUE(barIs(view->pixels(), 80, {255, 0, 255}));
    SDL_SetWindowSize(shown, 720, 960);
    Director::getInstance().drawFrame();
    ASSERT_EQ(Director::getInstance().viewport(), Rect(90, 0, 540, 960));
    EXPECT_TRUE(barIs(view->pixels(), 90, {0, 0, 0}));
    Director::getInstance().reset();
}

}  // namespace
