/*
 * Shows a caption through a child label and copies the label's size to the button whenever the
 * text is set, so hitTest() covers just the caption. A touch claimed at its start runs the
 * callback only if it also ends inside.
 */
#include "platform/input/TextButton.h"

#include "platform/draw/Label.h"
#include "platform/input/TouchListener.h"

namespace engine {

TextButton* TextButton::create(const std::string& title, float titleSize, Callback callback)
{
    return engine::create<TextButton>(title, titleSize, std::move(callback));
}

bool TextButton::init(const std::string& title, float titleSize, Callback callback)
{
    label_ = Label::createWithSystemFont(title, "", titleSize);
    if (label_ == nullptr) {
        return false;
    }
    // With its anchor at (0, 0), the label covers the same rectangle that hitTest() checks.
    label_->setAnchor({0.0f, 0.0f});
    addChild(label_);
    fitToTitle();
    callback_ = std::move(callback);

    TouchListener* touches = TouchListener::create();
    touches->setSwallows(true);
    touches->onBegan = [this](const Touch& touch) { return isShown() && hitTest(touch.location); };
    touches->onEnded = [this](const Touch& touch) {
        if (hitTest(touch.location) && callback_) {
            // The callback may remove this button and drop its parent's reference; the extra one
            // keeps it alive until the call returns.
            retain();
            callback_(this);
            release();
        }
    };
    addListener(touches);
    return Node::init();
}

void TextButton::setTitle(const std::string& title)
{
    label_->setText(title);
    fitToTitle();
}

const std::string& TextButton::title() const
{
    return label_->text();
}

void TextButton::setTitleColor(const Rgb& color)
{
    label_->setTextColor(color);
}

void TextButton::fitToTitle()
{
    setContentSize(label_->contentSize());
}

}  // namespace engine
