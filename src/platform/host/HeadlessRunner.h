// The source of this header is in platform/sdl/ (HeadlessRunner.cpp), the backend that implements it.
#pragma once

#include <string>

#include "platform/draw/Image.h"
#include "platform/input/Key.h"
#include "platform/base/Size.h"
#include "platform/base/Vec2.h"

namespace engine {

namespace sdl {
class OffscreenView;
}

// The engine without a window, for tests, benchmarks and the headless host: an
// offscreen view of `framePixels` (1080 × 1920 by default, so one design unit is one
// pixel), frames stepped by the caller at dt = 1/60, input injected in design
// coordinates, and the frame drawn on request exactly as a window of that size
// would show it. One runner at a time; its destructor resets the director.
class HeadlessRunner {
public:
    static constexpr Size DesignPixels{1080.0f, 1920.0f};
    explicit HeadlessRunner(const Size& framePixels = DesignPixels);
    ~HeadlessRunner();
    HeadlessRunner(const HeadlessRunner&) = delete;
    HeadlessRunner& operator=(const HeadlessRunner&) = delete;

    static constexpr double FrameSeconds = 1.0 / 60.0;

    // Runs frames without drawing them.
    void step(int frames = 1);
    // Runs frames drawing what changed in each (as a window does), each then checked
    // against the same frame drawn whole; false at the first that differs, whose
    // frame number and differing pixels `why` then tells.
    bool stepChecked(int frames, std::string& why);

    void touchDown(const Vec2& at, int id = 0);
    void touchMove(const Vec2& at, int id = 0);
    void touchUp(const Vec2& at, int id = 0);
    // Down, one frame, up: a touch the game sees begin and end on different frames.
    void tap(const Vec2& at, int id = 0);
    void keyDown(Key key);
    void keyUp(Key key);
    // Down, one frame, up.
    void pressKey(Key key);

    // Draws the current frame whole and returns its pixels.
    Image capture();
    // The frame as it was last drawn, whole or where it changed.
    Image pixels();
    bool savePng(const std::string& path);
    // The pixel of the captured frame under a design point (through the viewport).
    static Rgba pixelAt(const Image& frame, const Vec2& design);

private:
    sdl::OffscreenView* view_ = nullptr;
};

}  // namespace engine
