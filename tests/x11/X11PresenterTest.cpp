#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include "platform/sdl/X11Presenter.h"

using engine::sdl::X11Presenter;

namespace {

// A real X server (the test runs under Xvfb): SDL's window, and a connection of the
// test's own to read back what the server shows in it.
class X11PresenterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_VIDEO), 0) << SDL_GetError();
        ASSERT_STREQ(SDL_GetCurrentVideoDriver(), "x11");
        reader_ = XOpenDisplay(nullptr);
        ASSERT_NE(reader_, nullptr);
    }

    void TearDown() override
    {
        if (window_ != nullptr) {
            SDL_DestroyWindow(window_);
        }
        if (reader_ != nullptr) {
            XCloseDisplay(reader_);
        }
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    SDL_Window* openWindow(int width, int height)
    {
        if (window_ != nullptr) {
            SDL_DestroyWindow(window_);
        }
        window_ = SDL_CreateWindow("test", 0, 0, width, height, 0);
        SDL_PumpEvents();
        return window_;
    }

    // What the server shows in the window, 0x00RRGGBB a pixel, row by row.
    std::vector<std::uint32_t> shown(int width, int height) const
    {
        SDL_SysWMinfo info;
        SDL_VERSION(&info.version);
        EXPECT_EQ(SDL_GetWindowWMInfo(window_, &info), SDL_TRUE);
        XImage* image = XGetImage(reader_, info.info.x11.window, 0, 0, static_cast<unsigned>(width),
                                  static_cast<unsigned>(height), AllPlanes, ZPixmap);
        std::vector<std::uint32_t> pixels;
        if (image == nullptr) {
            ADD_FAILURE() << "no image read back";
            return pixels;
        }
        for (int y = 0; y < height; ++y) {
            for (int x = 0; x < width; ++x) {
                pixels.push_back(static_cast<std::uint32_t>(XGetPixel(image, x, y)) & 0xFFFFFFu);
            }
        }
        XDestroyImage(image);
        return pixels;
    }

    int rootDepth() const { return DefaultDepth(reader_, DefaultScreen(reader_)); }

    Display* reader_ = nullptr;
    SDL_Window* window_ = nullptr;
};

// Every pixel different from its neighbours and every channel used, so a row out
// of place, a swapped channel or a shifted byte shows.
std::uint32_t patternAt(int x, int y, std::uint32_t seed)
{
    const auto ux = static_cast<std::uint32_t>(x);
    const auto uy = static_cast<std::uint32_t>(y);
    return (((ux * 7u + uy + seed) & 0xFFu) << 16) | (((ux ^ uy) + seed) & 0xFFu) << 8 | ((uy * 3u + ux / 5u + seed) & 0xFFu);
}

void paint(SDL_Surface* surface, std::uint32_t seed)
{
    for (int y = 0; y < surface->h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < surface->w; ++x) {
            row[x] = patternAt(x, y, seed);
        }
    }
}

// The server keeps 24-bit pixels (this run's Xvfb) or it does not (the run with a
// 16-bit server): a presenter of our own exactly where it can show the frame's
// pixels as they are, and SDL's surface everywhere else.
TEST_F(X11PresenterTest, OpensExactlyWhereTheServerKeeps24BitPixels)
{
    SDL_Window* window = openWindow(320, 240);
    ASSERT_NE(window, nullptr);
    const std::unique_ptr<X11Presenter> presenter = X11Presenter::open(window);
    EXPECT_EQ(presenter != nullptr, rootDepth() == 24) << "root depth " << rootDepth();
}

// What the server shows is the pixels drawn, exactly, at any size, odd ones
// included, once the presenter says the server has read them.
TEST_F(X11PresenterTest, TheWindowShowsThePixelsPresented)
{
    for (const SDL_Point size : {SDL_Point{540, 960}, SDL_Point{701, 333}, SDL_Point{1230, 2187}, SDL_Point{1, 1}}) {
        SCOPED_TRACE(std::to_string(size.x) + " x " + std::to_string(size.y));
        SDL_Window* window = openWindow(size.x, size.y);
        ASSERT_NE(window, nullptr);
        std::unique_ptr<X11Presenter> presenter = X11Presenter::open(window);
        ASSERT_NE(presenter, nullptr);
        SDL_Surface* pixels = presenter->pixels(size.x, size.y);
        ASSERT_NE(pixels, nullptr);
        ASSERT_EQ(pixels->w, size.x);
        ASSERT_EQ(pixels->h, size.y);
        paint(pixels, 11);
        presenter->present({{0, 0, size.x, size.y}});
        ASSERT_EQ(presenter->pixels(size.x, size.y), pixels);
        const std::vector<std::uint32_t> seen = shown(size.x, size.y);
        ASSERT_EQ(seen.size(), static_cast<std::size_t>(size.x) * static_cast<std::size_t>(size.y));
        int different = 0;
        for (int y = 0; y < size.y; ++y) {
            for (int x = 0; x < size.x; ++x) {
                different += seen[static_cast<std::size_t>(y * size.x + x)] == patternAt(x, y, 11) ? 0 : 1;
            }
        }
        EXPECT_EQ(different, 0);
    }
}

// Only the rectangles presented change on the server; the rest keeps the last
// frame shown there, whatever the pixels hold now.
TEST_F(X11PresenterTest, OnlyTheRectanglesPresentedReachTheWindow)
{
    constexpr int width = 300;
    constexpr int height = 200;
    SDL_Window* window = openWindow(width, height);
    ASSERT_NE(window, nullptr);
    std::unique_ptr<X11Presenter> presenter = X11Presenter::open(window);
    ASSERT_NE(presenter, nullptr);
    paint(presenter->pixels(width, height), 1);
    presenter->present({{0, 0, width, height}});
    paint(presenter->pixels(width, height), 2);
    const std::vector<SDL_Rect> areas{{10, 20, 30, 40}, {200, 150, 100, 50}, {0, 0, 1, 1}};
    presenter->present(areas);
    presenter->pixels(width, height);
    const std::vector<std::uint32_t> seen = shown(width, height);
    ASSERT_EQ(seen.size(), static_cast<std::size_t>(width * height));
    int wrong = 0;
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const SDL_Point at{x, y};
            bool presented = false;
            for (const SDL_Rect& area : areas) {
                presented = presented || SDL_PointInRect(&at, &area) == SDL_TRUE;
            }
            wrong += seen[static_cast<std::size_t>(y * width + x)] == patternAt(x, y, presented ? 2 : 1) ? 0 : 1;
        }
    }
    EXPECT_EQ(wrong, 0);
}

// A window of a new size gets pixels of that size, on a surface of their own, and
// they show as the old ones did.
TEST_F(X11PresenterTest, ANewSizeGetsPixelsOfItsOwn)
{
    SDL_Window* window = openWindow(200, 100);
    ASSERT_NE(window, nullptr);
    std::unique_ptr<X11Presenter> presenter = X11Presenter::open(window);
    ASSERT_NE(presenter, nullptr);
    SDL_Surface* small = presenter->pixels(200, 100);
    ASSERT_NE(small, nullptr);
    const void* smallPixels = small->pixels;
    paint(small, 3);
    presenter->present({{0, 0, 200, 100}});
    SDL_SetWindowSize(window, 400, 300);
    SDL_PumpEvents();
    SDL_Surface* large = presenter->pixels(400, 300);
    ASSERT_NE(large, nullptr);
    EXPECT_EQ(large->w, 400);
    EXPECT_EQ(large->h, 300);
    EXPECT_NE(large->pixels, smallPixels);
    EXPECT_EQ(presenter->current(), large);
    paint(large, 4);
    presenter->present({{0, 0, 400, 300}});
    presenter->pixels(400, 300);
    const std::vector<std::uint32_t> seen = shown(400, 300);
    ASSERT_EQ(seen.size(), 400u * 300u);
    EXPECT_EQ(seen[299 * 400 + 399], patternAt(399, 299, 4));
    EXPECT_EQ(seen[0], patternAt(0, 0, 4));
}

}  // namespace
