#include "platform/HeadlessRunner.h"

#include <cmath>

#include "platform/Director.h"
#include "platform/EventDispatcher.h"
#include "platform/sdl/OffscreenView.h"

namespace engine {

HeadlessRunner::HeadlessRunner(const Size& framePixels)
{
    Director& director = Director::instance();
    director.reset();
    auto view = std::make_unique<sdl::OffscreenView>(static_cast<int>(framePixels.width),
                                                     static_cast<int>(framePixels.height));
    view_ = view.get();
    director.setView(std::move(view));
}

HeadlessRunner::~HeadlessRunner()
{
    Director::instance().reset();
}

void HeadlessRunner::step(int frames)
{
    Director& director = Director::instance();
    for (int i = 0; i < frames; ++i) {
        director.runFrame(FrameSeconds, false);
    }
}

void HeadlessRunner::touchDown(const Vec2& at, int id)
{
    Director::instance().events().touchDown(id, at);
}

void HeadlessRunner::touchMove(const Vec2& at, int id)
{
    Director::instance().events().touchMove(id, at);
}

void HeadlessRunner::touchUp(const Vec2& at, int id)
{
    Director::instance().events().touchUp(id, at);
}

void HeadlessRunner::tap(const Vec2& at, int id)
{
    touchDown(at, id);
    step();
    touchUp(at, id);
}

void HeadlessRunner::keyDown(Key key)
{
    Director::instance().events().keyDown(key);
}

void HeadlessRunner::keyUp(Key key)
{
    Director::instance().events().keyUp(key);
}

void HeadlessRunner::pressKey(Key key)
{
    keyDown(key);
    step();
    keyUp(key);
}

Image HeadlessRunner::capture()
{
    Director::instance().drawFrame();
    return view_->pixels();
}

bool HeadlessRunner::savePng(const std::string& path)
{
    return capture().savePng(path);
}

Rgba HeadlessRunner::pixelAt(const Image& frame, const Vec2& design)
{
    const Director& director = Director::instance();
    const Rect viewport = director.viewport();
    const float scale = viewport.width / director.designSize().width;
    const int x = static_cast<int>(std::floor(viewport.x + design.x * scale));
    const int y = static_cast<int>(std::floor(viewport.y + (director.designSize().height - design.y) * scale));
    return frame.pixel(x, y);
}

}  // namespace engine
