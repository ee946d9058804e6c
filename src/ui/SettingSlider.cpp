/*
 * Turns a touch on a bar, or a press of one of two buttons, into a whole number on a step of the
 * range. Both routes end in setValue, which snaps the number, redraws the bar and reports to the
 * callback. A drag reports each new step as unsettled and its end once as settled; a button press
 * is settled at once. The bar must be built before the first show, which sizes the fill from its
 * parent.
 */
#include "ui/SettingSlider.h"

#include <algorithm>
#include <cmath>

#include "platform/draw/Label.h"
#include "platform/draw/Sprite.h"
#include "platform/input/TouchListener.h"
#include "rules/Global.h"
#include "ui/DialogButton.h"
#include "ui/Utils.h"

namespace {

constexpr float stepButtonScale = 0.42f;
constexpr float stepButtonSize = 240.0f * stepButtonScale;
constexpr float trackHeight = 72.0f;
constexpr float trackInset = 6.0f;
const engine::Rgb trackColor{102, 51, 0};
const engine::Rgb fillColor{255, 127, 0};

}  // namespace

SettingSlider* SettingSlider::create(const Text& caption, const Range& range, const int value, Changed changed)
{
    return engine::create<SettingSlider>(caption, range, value, std::move(changed));
}

bool SettingSlider::init(const Text& caption, const Range& range, const int value, Changed changed)
{
    if (!initRow(caption)) {
        return false;
    }
    range_ = range;
    // Clamped but not snapped, and not reported: with steps of 10 a stored 37 shows as 37 until
    // the first change. Plus then asks for 47 and lands on 50, minus asks for 27 and lands on 30.
    value_ = std::clamp(value, range.lowest, range.highest);
    changed_ = std::move(changed);
    if (!addTrack() || !addStepButtons()) {
        return false;
    }
    show();
    return true;
}

// The bar between the two buttons: a dark frame, the orange part up to the value and
// the number over it, like the experience bar of the home screen.
bool SettingSlider::addTrack()
{
    const float left = controlLeft + stepButtonSize + 16.0f;
    // The same gap is kept at both ends: the bar runs from 616.8 to 823.2, so it is 206.4 wide.
    const float trackWidth = width - stepButtonSize - 16.0f - left;
    engine::Sprite* frame = Utils::createRectangle(trackWidth, trackHeight, trackColor, 192);
    engine::Sprite* back = Utils::createRectangle(trackWidth - 2.0f * trackInset, trackHeight - 2.0f * trackInset,
                                                  engine::Rgb::Black, 64);
    fill_ = engine::Sprite::create();
    valueLabel_ = engine::Label::create(" ", Global::enFont, 40.0f);
    if (!frame || !back || !fill_ || !valueLabel_) {
        return false;
    }
    track_ = frame;
    frame->setName("slider_track");
    frame->setPosition(left + trackWidth / 2.0f, height / 2.0f);
    addChild(frame);
    back->setPosition(trackWidth / 2.0f, trackHeight / 2.0f);
    frame->addChild(back);
    fill_->setColor(fillColor);
    // Anchored at its left edge, so a wider fill grows to the right only.
    fill_->setAnchor({0.0f, 0.5f});
    fill_->setPosition(0.0f, back->contentSize().height / 2.0f);
    back->addChild(fill_);
    valueLabel_->setName("slider_value");
    valueLabel_->setTextColor({255, 255, 240, 255});
    valueLabel_->setOutline({102, 51, 0, 255}, 4.0f);
    valueLabel_->setPosition(trackWidth / 2.0f, trackHeight / 2.0f);
    frame->addChild(valueLabel_);

    engine::TouchListener* touches = engine::TouchListener::create();
    // A drag can start only on the bar of a visible row. Later moves are not hit-tested, so the
    // finger may slide off the bar and still set the value.
    touches->onBegan = [this](const engine::Touch& touch) {
        if (!isVisible() || !track_->hitTest(touch.location)) {
            return false;
        }
        setValue(valueAt(touch.location.x), false);
        return true;
    };
    touches->onMoved = [this](const engine::Touch& touch) { setValue(valueAt(touch.location.x), false); };
    // The value is already in place, so only the settled flag makes this call report. A cancelled
    // touch ends the same way and keeps the value reached.
    touches->onEnded = [this](const engine::Touch&) { setValue(value_, true); };
    touches->onCancelled = touches->onEnded;
    track_->addListener(touches);
    return true;
}

bool SettingSlider::addStepButtons()
{
    DialogButton* less = createSmallButton(DialogButton::KIND_SQUARE, stepButtonScale, "−");
    DialogButton* more = createSmallButton(DialogButton::KIND_SQUARE, stepButtonScale, "+");
    if (!less || !more) {
        return false;
    }
    less->setName("slider_less");
    less->setPosition(controlLeft + stepButtonSize / 2.0f, height / 2.0f);
    less->setCallback([this](engine::Node*) { setValue(value_ - range_.step, true); });
    more->setName("slider_more");
    more->setPosition(width - stepButtonSize / 2.0f, height / 2.0f);
    more->setCallback([this](engine::Node*) { setValue(value_ + range_.step, true); });
    addChild(less);
    addChild(more);
    return true;
}

// The share is clamped, so a finger past either end gives the lowest or highest value. The result
// is not on a step yet; setValue sees to that.
int SettingSlider::valueAt(const float worldX) const
{
    const float x = track_->toLocal({worldX, 0.0f}).x;
    const float share = std::clamp(x / track_->contentSize().width, 0.0f, 1.0f);
    return range_.lowest + static_cast<int>(std::lround(share * static_cast<float>(range_.highest - range_.lowest)));
}

void SettingSlider::setValue(const int value, const bool settled)
{
    // Steps count from the lowest value, not from zero. In 0 to 100 by 10, 37 is 3.7 steps, rounds
    // to 4 and gives 40. The step must not be zero.
    const int steps = static_cast<int>(std::lround(static_cast<double>(value - range_.lowest) / range_.step));
    // Clamped after snapping, as rounding up can pass the end: 100 in steps of 40 rounds to 120
    // and comes back to 100.
    const int snapped = std::clamp(range_.lowest + steps * range_.step, range_.lowest, range_.highest);
    const bool moved = snapped != value_;
    value_ = snapped;
    show();
    // Moves within one step stay silent, but a settled call reports even an unchanged value, such
    // as minus pressed at the lowest.
    if ((moved || settled) && changed_) {
        changed_(value_, settled);
    }
}

void SettingSlider::show()
{
    engine::Node* back = fill_->parent();
    // The range's width is the divisor, so highest must lie above lowest.
    const float share = static_cast<float>(value_ - range_.lowest) / static_cast<float>(range_.highest - range_.lowest);
    fill_->setTextureRect({0.0f, 0.0f, back->contentSize().width * share, back->contentSize().height});
    valueLabel_->setText(std::to_string(value_) + range_.unit);
}
