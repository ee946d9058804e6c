/*
 * Lays out what the setting rows share: a fixed size, a caption on the left and small buttons for
 * the derived row to place.
 */
#include "ui/SettingRow.h"

#include "platform/draw/Label.h"
#include "ui/DialogLayer.h"

namespace {

constexpr float captionSize = 40.0f;
constexpr float captionGap = 24.0f;

}  // namespace

bool SettingRow::initRow(const Text& caption)
{
    if (!Node::init()) {
        return false;
    }
    setAnchor({0.0f, 0.0f});
    setContentSize({width, height});
    // The caption wraps 24 short of controlLeft, so it stays clear of the controls.
    engine::Label* label = DialogLayer::createCaption(caption, captionSize, controlLeft - captionGap);
    if (!label) {
        return false;
    }
    label->setAlignment(engine::TextAlign::Left);
    label->setName("setting_caption");
    // Placed by its centre, so half its width puts its left edge at 0.
    label->setPosition(label->contentSize().width / 2.0f, height / 2.0f);
    addChild(label);
    return true;
}

DialogButton* SettingRow::createSmallButton(const DialogButton::KIND kind, const float scale, const char* title)
{
    DialogButton* button = DialogButton::createButton(kind, DialogButton::ENABLED);
    // A failed button is passed on as null for the caller to check.
    if (button) {
        button->setScale(scale);
        button->setTitleText(title);
    }
    return button;
}
