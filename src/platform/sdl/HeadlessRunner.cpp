/*
 * Runs the game without a window by putting an offscreen view into the shared Director, stepping
 * it by a fixed frame time and feeding touches and keys to its event dispatcher. Pictures are read
 * back from that same view. Since the Director is a singleton, creating or destroying a runner
 * resets it, so a second runner takes the view away from the first.
 */
#include "platform/host/HeadlessRunner.h"

#include <algorithm>
#include <cmath>

#include "platform/host/Director.h"
#include "platform/input/EventDispatcher.h"
#include "platform/sdl/OffscreenView.h"

namespace engine {

HeadlessRunner::HeadlessRunner(const Size& framePixels)
{
    Director& director = Director::getInstance();
    director.reset();
    auto view = std::make_unique<sdl::OffscreenView>(static_cast<int>(framePixels.width),
                                                     static_cast<int>(framePixels.height));
    // Kept before the move: the director takes ownership, and this plain pointer is good only
    // while it holds that view.
    view_ = view.get();
    director.setView(std::move(view));
    director.countSpareTimeByEstimates();
}

HeadlessRunner::~HeadlessRunner()
{
    Director::getInstance().reset();
}

void HeadlessRunner::step(int frames)
{
    Director& director = Director::getInstance();
    for (int i = 0; i < frames; ++i) {
        director.runFrame(FrameSeconds, false);
    }
}

// Compares each frame as runFrame left it with a full redraw of the same frame. The first mismatch
// ends the run, leaving later frames unrun; `why` is written only then.
bool HeadlessRunner::stepChecked(int frames, std::string& why)
{
    Director& director = Director::getInstance();
    for (int i = 0; i < frames; ++i) {
        director.runFrame(FrameSeconds, true);
        const Image tracked = view_->pixels();
        director.redrawFrame();
        const Image whole = view_->pixels();
        if (tracked.bytes() == whole.bytes()) {
            continue;
        }
        // The bounds start inside out, so the first differing pixel sets all four: a lone one at
        // (5, 7) reports x 5-5, y 7-7.
        int left = whole.width(), top = whole.height(), right = -1, bottom = -1;
        long count = 0;
        for (int y = 0; y < whole.height(); ++y) {
            for (int x = 0; x < whole.width(); ++x) {
                if (!(tracked.pixel(x, y) == whole.pixel(x, y))) {
                    ++count;
                    left = std::min(left, x);
                    right = std::max(right, x);
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
            }
        }
        why = "frame " + std::to_string(director.frameCount()) + ": " + std::to_string(count) +
              " pixels differ from the whole frame, within x " + std::to_string(left) + "-" + std::to_string(right) +
              ", y " + std::to_string(top) + "-" + std::to_string(bottom) + " (pixels, y down)";
        return false;
    }
    return true;
}

void HeadlessRunner::touchDown(const Vec2& at, int id)
{
    Director::getInstance().events().touchDown(id, at);
}

void HeadlessRunner::touchMove(const Vec2& at, int id)
{
    Director::getInstance().events().touchMove(id, at);
}

void HeadlessRunner::touchUp(const Vec2& at, int id)
{
    Director::getInstance().events().touchUp(id, at);
}

// Stepping in between lets the game see the touch held; nothing runs after the release, so its
// effects show from the caller's next step.
void HeadlessRunner::tap(const Vec2& at, int id)
{
    touchDown(at, id);
    step();
    touchUp(at, id);
}

void HeadlessRunner::keyDown(Key key)
{
    Director::getInstance().events().keyDown(key);
}

void HeadlessRunner::keyUp(Key key)
{
    Director::getInstance().events().keyUp(key);
}

void HeadlessRunner::pressKey(Key key)
{
    keyDown(key);
    step();
    keyUp(key);
}

Image HeadlessRunner::capture()
{
    Director::getInstance().redrawFrame();
    return view_->pixels();
}

Image HeadlessRunner::pixels()
{
    return view_->pixels();
}

bool HeadlessRunner::savePng(const std::string& path)
{
    return capture().savePng(path);
}

// Design y points up and pixel y down: with a 200 wide viewport at (0, 0) and a 100 × 50 design,
// (10, 40) gives scale 2 and pixel (20, 20). The width's scale serves both axes, so the viewport
// must keep the design's proportions.
Rgba HeadlessRunner::pixelAt(const Image& frame, const Vec2& design)
{
    const Director& director = Director::getInstance();
    const Rect viewport = director.viewport();
    const float scale = viewport.width / director.designSize().width;
    const int x = static_cast<int>(std::floor(viewport.x + design.x * scale));
    const int y = static_cast<int>(std::floor(viewport.y + (director.designSize().height - design.y) * scale));
    return frame.pixel(x, y);
}

}  // namespace engine
