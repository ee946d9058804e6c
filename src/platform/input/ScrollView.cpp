#include "platform/input/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Canvas.h"
#include "platform/input/KeyListener.h"
#include "platform/input/TouchListener.h"
#include "platform/input/WheelListener.h"

namespace engine {

namespace {

// A glide loses this share of its speed every second (e^-3: 95 %), so a flick
// carries the list about a third of a second's worth of its speed further.
constexpr float glideDecay = 3.0f;
// Slower than this, a glide has stopped.
constexpr float stillSpeed = 20.0f;
// How much of the finger's speed the last frame sets; the rest is the frames before,
// so that one uneven frame does not decide the flick.
constexpr float latestWeight = 0.7f;
// A finger let go slower than this was placing the list, not flicking it.
constexpr float flickSpeed = 300.0f;

}  // namespace

ScrollView* ScrollView::create(const Size& viewSize)
{
    return engine::create<ScrollView>(viewSize);
}

bool ScrollView::init(const Size& viewSize)
{
    setAnchor({0.0f, 0.0f});
    setContentSize(viewSize);
    container_ = Node::create();
    container_->setAnchor({0.0f, 0.0f});
    container_->setContentSize(viewSize);
    addChild(container_);

    listen();
    placeContainer();
    startUpdates();
    return Node::init();
}

void ScrollView::listen()
{
    TouchListener* drag = TouchListener::create();
    drag->onBegan = [this](const Touch& touch) {
        if (!isShown() || !hitTest(touch.location)) {
            return false;
        }
        // A touch catches a gliding list where it is.
        dragging_ = true;
        dragged_ = 0.0f;
        speed_ = 0.0f;
        return true;
    };
    drag->onMoved = [this](const Touch& touch) {
        const float step = touch.location.y - touch.previousLocation.y;
        dragged_ += step;
        setScrollOffset(offset_ + step);
    };
    // Let go, the list glides on at the finger's speed.
    drag->onEnded = [this](const Touch&) {
        dragging_ = false;
        if (std::abs(speed_) < flickSpeed) {
            speed_ = 0.0f;
        }
    };
    drag->onCancelled = [this](const Touch&) {
        dragging_ = false;
        speed_ = 0.0f;
    };
    addListener(drag);

    WheelListener* wheel = WheelListener::create();
    wheel->onScrolled = [this](const Vec2& location, float notches) {
        if (!isShown() || !hitTest(location)) {
            return false;
        }
        speed_ = 0.0f;
        setScrollOffset(offset_ - notches * WheelStep);
        return true;
    };
    addListener(wheel);

    // ↑ and ↓ (a pad's too) step at once and scroll on while held; the keyboard
    // focus lets them through where they have no button to go to. A quick tap,
    // down and up within one frame, still moves by its step.
    KeyListener* keys = KeyListener::create();
    keys->onPressed = [this](Key key) {
        if (key == Key::Up || key == Key::Down) {
            keyDirection_ = key == Key::Down ? 1 : -1;
            keyHeld_ = 0.0f;
            speed_ = 0.0f;
            setScrollOffset(offset_ + static_cast<float>(keyDirection_) * keyStep_);
        }
    };
    keys->onReleased = [this](Key key) {
        if ((key == Key::Down && keyDirection_ > 0) || (key == Key::Up && keyDirection_ < 0)) {
            keyDirection_ = 0;
        }
    };
    addListener(keys);
}

void ScrollView::update(float seconds)
{
    if (seconds <= 0.0f) {
        return;
    }
    if (dragging_) {
        speed_ = latestWeight * (dragged_ / seconds) + (1.0f - latestWeight) * speed_;
        dragged_ = 0.0f;
    } else if (keyDirection_ != 0) {
        const float before = keyHeld_;
        keyHeld_ += seconds;
        const float scrolling = keyHeld_ - std::max(before, KeyHoldSeconds);
        if (scrolling > 0.0f) {
            setScrollOffset(offset_ + static_cast<float>(keyDirection_) * KeySpeed * scrolling);
        }
    } else if (speed_ != 0.0f) {
        glide(seconds);
    }
}

void ScrollView::glide(float seconds)
{
    const float before = offset_;
    setScrollOffset(offset_ + speed_ * seconds);
    speed_ *= std::exp(-glideDecay * seconds);
    // At an end the list stops dead.
    const bool stopped = offset_ == before;
    if (stopped || std::abs(speed_) < stillSpeed) {
        speed_ = 0.0f;
    }
}

void ScrollView::setInnerSize(const Size& size)
{
    container_->setContentSize(size);
    setScrollOffset(offset_);
}

Size ScrollView::innerSize() const
{
    return container_->contentSize();
}

float ScrollView::maxScrollOffset() const
{
    return std::max(innerSize().height - contentSize().height, 0.0f);
}

void ScrollView::setScrollOffset(float offset)
{
    // No bounce: the inner area stops dead at either end.
    offset_ = std::clamp(offset, 0.0f, maxScrollOffset());
    placeContainer();
}

void ScrollView::placeContainer()
{
    container_->setPosition(0.0f, contentSize().height - innerSize().height + offset_);
}

void ScrollView::visit(Canvas& canvas, const Transform& parentWorld, const Rgba& parentTint)
{
    const Transform world = parentWorld * localTransform();
    const Size size = contentSize();
    const Vec2 a = world.apply({0, 0});
    const Vec2 b = world.apply({size.width, size.height});
    canvas.pushClip({std::min(a.x, b.x), std::min(a.y, b.y), std::abs(b.x - a.x), std::abs(b.y - a.y)});
    Node::visit(canvas, parentWorld, parentTint);
    canvas.popClip();
}

}  // namespace engine
