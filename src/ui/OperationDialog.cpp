#include "ui/OperationDialog.h"

#include <algorithm>

#include "platform/Director.h"
#include "platform/EventDispatcher.h"
#include "platform/GamepadKeys.h"
#include "platform/Label.h"
#include "platform/Menu.h"
#include "platform/MenuItem.h"
#include "platform/NineSliceSprite.h"
#include "platform/Sprite.h"
#include "records/GameSetting.h"
#include "records/GamepadSetting.h"
#include "rules/Global.h"
#include "ui/TextResource.h"
#include "ui/TouchGuard.h"
#include "ui/Utils.h"

const char* const OperationDialog::LayerName = "__Operation_Dialog__";
const char* const OperationDialog::dialogImage = "dialog.webp";

struct OperationDialog::Explanation {
    const char* layerName;
    engine::Rgb headerColor;
    engine::Rgb textColor;
    const char* title;
    const char* text;
};

namespace {

constexpr float margin = 72.0f;
constexpr float headerHeight = 96.0f;
constexpr float textHeight = 384.0f;
constexpr float gap = 32.0f;
constexpr float gamepadLineHeight = 64.0f;
// Small and tight enough that the focus outline around the line, in either
// language, stays clear of the sound and quit icons beside it; still easy to press.
constexpr float gamepadFontSize = 36.0f;
constexpr float gamepadLineMargin = 12.0f;

} // namespace

OperationDialog* OperationDialog::createDialog(DialogButton::Callback onClose, const bool withGreyout,
                                               engine::Node* parent)
{
    return createIn<OperationDialog>(parent, std::move(onClose), withGreyout);
}

OperationDialog* OperationDialog::createDialog(const bool withGreyout, engine::Node* parent)
{
    return createDialog(nullptr, withGreyout, parent);
}

bool OperationDialog::init(DialogButton::Callback onClose, const bool withGreyout)
{
    if (!initLayer(LayerName, withGreyout)) {
        return false;
    }
    // From the pause dialog, the scheme buttons come partly under its button.
    TouchGuard::cover(this);
    engine::NineSliceSprite* frame = addFrame(0.9f, 0.7f);
    engine::Label* title = frame ? addTitle(frame, TextResource::home_icon_operation) : nullptr;
    if (!title) {
        return false;
    }
    const float top = title->position().y - title->contentSize().height / 2.0f - gap;
    swipeLayer_ = addExplanation(frame,
                                 {"swipe_layer", {0, 51, 102}, {102, 153, 204}, TextResource::swipe,
                                  TextResource::swipe_explanation},
                                 top);
    touchLayer_ = addExplanation(frame,
                                 {"touch_layer", {51, 102, 51}, {153, 204, 153}, TextResource::touch,
                                  TextResource::touch_explanation},
                                 top);
    // The gamepad line stands under the frame, on the veil, where nothing else is.
    const float frameBottom = frame->position().y - frame->contentSize().height / 2.0f;
    if (!swipeLayer_ || !touchLayer_ || !addChoiceButtons(frame) ||
        !addGamepadChoice({frame->position().x, frameBottom - 2.0f * gamepadLineHeight})) {
        return false;
    }
    choose(GameSetting::operationMode == GameSetting::SWIPE ? GameSetting::SWIPE : GameSetting::TOUCH);

    return addOkButton(frame, [close = wrapClose(std::move(onClose))](engine::Node* sender) {
        GameSetting::Save();
        GamepadSetting::Save();
        engine::Director::getInstance().events().dispatch(changedEventName);
        close(sender);
    });
}

// A header with the scheme's name over a box with its explanation; both schemes'
// layers lie on top of each other and only the chosen one shows.
engine::Node* OperationDialog::addExplanation(engine::Node* frame, const Explanation& explanation,
                                              const float top)
{
    const engine::Size size = frame->contentSize();
    const float boxWidth = size.width * 0.8f;
    engine::Node* layer = engine::Node::create();
    layer->setName(explanation.layerName);
    layer->setAnchor({0.0f, 0.0f});
    layer->setContentSize(size);
    frame->addChild(layer);

    engine::Sprite* header = Utils::createRectangle(boxWidth, headerHeight, explanation.headerColor, 128);
    header->setPosition(size.width / 2.0f, top - headerHeight / 2.0f);
    layer->addChild(header);
    engine::Label* title = createCaption(explanation.title, 64.0f);

    const float textTop = top - headerHeight - gap;
    engine::Sprite* box = Utils::createRectangle(boxWidth, textHeight, explanation.textColor, 64);
    box->setPosition(size.width / 2.0f, textTop - textHeight / 2.0f);
    layer->addChild(box);
    engine::Label* text = createCaption(explanation.text, 48.0f, boxWidth - 32.0f);
    if (!title || !text) {
        return nullptr;
    }
    title->setPosition(boxWidth / 2.0f, headerHeight / 2.0f);
    header->addChild(title);
    text->setPosition(boxWidth / 2.0f, textHeight / 2.0f);
    box->addChild(text);
    return layer;
}

bool OperationDialog::addChoiceButtons(engine::Node* frame)
{
    DialogButton* swipe = DialogButton::createButton(DialogButton::KIND_NEGATIVE, DialogButton::ENABLED);
    DialogButton* touch = DialogButton::createButton(DialogButton::KIND_POSITIVE, DialogButton::ENABLED);
    if (!swipe || !touch) {
        return false;
    }
    // Above the "OK" button: its margin, its height and a small gap.
    const float y = margin + 240.0f + 16.0f + swipe->contentSize().height / 2.0f;
    swipe->setName("swipe_button");
    swipe->setTitleText(TextResource::swipe);
    swipe->setPosition(margin + swipe->contentSize().width / 2.0f, y);
    swipe->setCallback([this](engine::Node*) { choose(GameSetting::SWIPE); });
    touch->setName("touch_button");
    touch->setTitleText(TextResource::touch);
    touch->setPosition(frame->contentSize().width - margin - touch->contentSize().width / 2.0f, y);
    touch->setCallback([this](engine::Node*) { choose(GameSetting::TOUCH); });
    frame->addChild(swipe);
    frame->addChild(touch);
    return true;
}

bool OperationDialog::addGamepadChoice(const engine::Vec2& at)
{
    // As wide as the longer of its two captions, so it keeps its size when pressed.
    float width = 0.0f;
    for (const char* text : {TextResource::gamepad_standard.get(), TextResource::gamepad_swapped.get()}) {
        engine::Label* measured = engine::Label::create(text, Global::jpFont, gamepadFontSize);
        if (!measured) {
            return false;
        }
        width = std::max(width, measured->contentSize().width + 2.0f * gamepadLineMargin);
    }
    // A line of light text like the icons' captions; it darkens while pressed.
    engine::Node* images[2] = {Utils::createRectangle(width, gamepadLineHeight, engine::Rgb::Black, 0),
                               Utils::createRectangle(width, gamepadLineHeight, engine::Rgb::Black, 64)};
    for (engine::Node* image : images) {
        engine::Label* caption = engine::Label::create(" ", Global::jpFont, gamepadFontSize);
        if (!image || !caption) {
            return false;
        }
        caption->setTextColor({255, 255, 240, 255});
        caption->setOutline({0, 0, 0, 128}, 6.0f);
        caption->setName("title_text");
        caption->setPosition(width / 2.0f, gamepadLineHeight / 2.0f);
        image->addChild(caption);
    }
    gamepadButton_ = engine::MenuItem::create(images[0], images[1], [this](engine::MenuItem*) {
        GamepadSetting::swapped = !GamepadSetting::swapped;
        showGamepadLayout();
    });
    engine::Menu* menu = engine::Menu::create(gamepadButton_);
    if (!gamepadButton_ || !menu) {
        return false;
    }
    gamepadButton_->setName("gamepad_button");
    gamepadButton_->setPosition(at);
    menu->setPosition(0.0f, 0.0f);
    addChild(menu);
    showGamepadLayout();
    return true;
}

// Pads follow the choice at once, as the scheme does.
void OperationDialog::showGamepadLayout()
{
    engine::Director::getInstance().pads().setSwapped(GamepadSetting::swapped);
    const char* text = GamepadSetting::swapped ? TextResource::gamepad_swapped : TextResource::gamepad_standard;
    for (engine::Node* image : gamepadButton_->children()) {
        image->findChild<engine::Label>("title_text")->setText(text);
    }
}

void OperationDialog::choose(const int operationMode)
{
    GameSetting::operationMode = operationMode;
    swipeLayer_->setVisible(operationMode == GameSetting::SWIPE);
    touchLayer_->setVisible(operationMode == GameSetting::TOUCH);
}
