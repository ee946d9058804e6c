/*
 * Stacks the control-scheme dialog from the top of one frame downwards: title, explanation, the
 * two scheme buttons, the bound keys and "OK", with each part's top worked out from the heights
 * above it. Both explanations are built by init and share one place; choose() writes
 * GameSetting::operationMode and shows the matching one. init picks no scheme itself, so the
 * dialog has to be opened through openIn, which does so before the base class opens it. "OK"
 * stores the setting, announces it and then closes.
 */
#include "ui/OperationDialog.h"

#include "platform/host/Director.h"
#include "platform/input/EventDispatcher.h"
#include "platform/draw/Label.h"
#include "platform/draw/NineSliceSprite.h"
#include "platform/draw/Sprite.h"
#include "records/GameSetting.h"
#include "ui/KeysSheet.h"
#include "ui/TextResource.h"
#include "ui/TouchGuard.h"
#include "ui/Utils.h"

const char* const OperationDialog::LayerName = "__Operation_Dialog__";
const char* const OperationDialog::dialogImage = "dialog.webp";

// Holds bare pointers to its texts, so the strings must last until addExplanation has made its
// labels from them.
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
constexpr float keysLineHeight = 46.0f;
constexpr float choiceHeight = 240.0f;

} // namespace

OperationDialog* OperationDialog::createDialog(DialogButton::Callback onClose, const bool withGreyout,
                                               engine::Node* parent)
{
    return createIn<OperationDialog>(parent, std::move(onClose), withGreyout);
}

OperationDialog* OperationDialog::createDialog(const bool withGreyout, engine::Node* parent)
{
    // The null action still goes through wrapClose in init, so an empty callback has to be
    // acceptable there.
    return createDialog(nullptr, withGreyout, parent);
}

OperationDialog* OperationDialog::createAhead(DialogButton::Callback onClose, const bool withGreyout)
{
    return engine::create<OperationDialog>(std::move(onClose), withGreyout);
}

void OperationDialog::openIn(engine::Node* parent)
{
    // A dialog from createAhead may have been built long before, so the guard is started afresh at
    // the opening instead of running from init.
    guard_->restart();
    // A stored value other than SWIPE counts as TOUCH. Passed on as it is, an unknown value would
    // match neither layer and hide both explanations.
    choose(GameSetting::operationMode == GameSetting::SWIPE ? GameSetting::SWIPE : GameSetting::TOUCH);
    DialogLayer::openIn(parent);
}

bool OperationDialog::init(DialogButton::Callback onClose, const bool withGreyout)
{
    if (!initLayer(LayerName, withGreyout)) {
        return false;
    }
    // From the pause dialog, the scheme buttons come partly under its button.
    guard_ = TouchGuard::cover(this);
    engine::NineSliceSprite* frame = addFrame(0.9f, 0.94f);
    // The title is made only when there is a frame, so the check for a title below also covers a
    // null frame.
    engine::Label* title = frame ? addTitle(frame, TextResource::home_icon_operation) : nullptr;
    if (!guard_ || !title) {
        return false;
    }
    // The title's position is its centre, so half its height leads to its lower edge: centred at
    // 900 and 80 high, it gives 900 - 40 - 32 = 828.
    const float top = title->position().y - title->contentSize().height / 2.0f - gap;
    swipeLayer_ = addExplanation(frame,
                                 {"swipe_layer", {0, 51, 102}, {102, 153, 204}, TextResource::swipe,
                                  TextResource::swipe_explanation},
                                 top);
    touchLayer_ = addExplanation(frame,
                                 {"touch_layer", {51, 102, 51}, {153, 204, 153}, TextResource::touch,
                                  TextResource::touch_explanation},
                                 top);
    // Under the explanation the two scheme buttons, then the keys as bound.
    const float buttonsTop = top - headerHeight - gap - textHeight - gap;
    // With the sizes above, the buttons start 544 below `top` (96 + 32 + 384 + 32) and the keys
    // 816 below it (240 + 32 more). A change to one height moves what follows.
    if (!swipeLayer_ || !touchLayer_ || !addChoiceButtons(frame, buttonsTop) ||
        !addKeys(frame, buttonsTop - choiceHeight - gap)) {
        return false;
    }

    // The order matters: listeners to the event find the choice already saved, and the close
    // action runs after both.
    return addOkButton(frame, [close = wrapClose(std::move(onClose))](engine::Node* sender) {
               GameSetting::Save();
               engine::Director::getInstance().events().dispatch(changedEventName);
               close(sender);
           }) != nullptr;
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
    // Anchored at its lower left corner and as large as the frame, the layer shares the frame's
    // coordinates, so positions taken from the frame's size fit its children unchanged.
    layer->setAnchor({0.0f, 0.0f});
    layer->setContentSize(size);
    frame->addChild(layer);

    engine::Sprite* header = Utils::createRectangle(boxWidth, headerHeight, explanation.headerColor, 128);
    header->setPosition(size.width / 2.0f, top - headerHeight / 2.0f);
    layer->addChild(header);
    engine::Label* title = createCaption(explanation.title, 64.0f);

    // The box starts 128 below `top` (96 + 32), which puts its centre 320 below it.
    const float textTop = top - headerHeight - gap;
    engine::Sprite* box = Utils::createRectangle(boxWidth, textHeight, explanation.textColor, 64);
    box->setPosition(size.width / 2.0f, textTop - textHeight / 2.0f);
    layer->addChild(box);
    // Wrapping 32 short of the box's width leaves 16 free on either side of the centred text.
    engine::Label* text = createCaption(explanation.text, 48.0f, boxWidth - 32.0f);
    // The layer already hangs in the frame here; the null makes init fail as a whole.
    if (!title || !text) {
        return nullptr;
    }
    title->setPosition(boxWidth / 2.0f, headerHeight / 2.0f);
    header->addChild(title);
    text->setPosition(boxWidth / 2.0f, textHeight / 2.0f);
    box->addChild(text);
    return layer;
}

// Under the schemes, the keys and pad buttons as they are bound now.
bool OperationDialog::addKeys(engine::Node* frame, const float top)
{
    KeysSheet* keys = KeysSheet::create(frame->contentSize().width * 0.8f, keysLineHeight, false);
    if (!keys) {
        return false;
    }
    keys->setName("keys_sheet");
    // The sheet's height is known only once it is built, so it is placed afterwards, its upper
    // edge at `top`.
    keys->setPosition(frame->contentSize().width / 2.0f, top - keys->contentSize().height / 2.0f);
    frame->addChild(keys);
    return true;
}

bool OperationDialog::addChoiceButtons(engine::Node* frame, const float top)
{
    // Despite their kinds neither button is an answer that closes the dialog; both just call
    // choose().
    DialogButton* swipe = DialogButton::createButton(DialogButton::KIND_NEGATIVE, DialogButton::ENABLED);
    DialogButton* touch = DialogButton::createButton(DialogButton::KIND_POSITIVE, DialogButton::ENABLED);
    if (!swipe || !touch) {
        return false;
    }
    const float y = top - choiceHeight / 2.0f;
    swipe->setName("swipe_button");
    swipe->setTitleText(TextResource::swipe);
    // Half the button's own width is added so that its outer edge, not its centre, stands `margin`
    // from the frame's side.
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

// Uses both layers unchecked, so it may run only after init has succeeded.
void OperationDialog::choose(const int operationMode)
{
    GameSetting::operationMode = operationMode;
    swipeLayer_->setVisible(operationMode == GameSetting::SWIPE);
    touchLayer_->setVisible(operationMode == GameSetting::TOUCH);
}
