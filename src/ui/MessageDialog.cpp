/*
 * Builds a box with a message, an optional picture and either one "OK" button or a yes and no
 * pair, as the type asks. The shorter createDialog forms fill in empty callbacks and end in the
 * first one. Answers go through wrapClose, while closeDialog() takes the box away without calling
 * any answer. addDetail and focusYesFirst adjust a box already built, so they belong after a
 * successful creation.
 */
#include "ui/MessageDialog.h"

#include "platform/draw/Label.h"
#include "platform/input/MenuItem.h"
#include "platform/draw/NineSliceSprite.h"
#include "ui/TextResource.h"
#include "ui/TouchGuard.h"

const char* const MessageDialog::LayerName = "__Message_Dialog__";
const char* const MessageDialog::dialogImage = "dialog.webp";
const char* const MessageDialog::buttonImage = "dialogbutton.webp";

MessageDialog* MessageDialog::createDialog(DialogButton::Callback yes, DialogButton::Callback no,
                                           const std::string& message, engine::Node* picture,
                                           const bool withGreyout, engine::Node* parent, const int type)
{
    return createIn<MessageDialog>(parent, std::move(yes), std::move(no), message, picture, withGreyout, type);
}

MessageDialog* MessageDialog::createDialog(DialogButton::Callback action, const std::string& message,
                                           engine::Node* picture, const bool withGreyout, engine::Node* parent,
                                           const int type)
{
    return createDialog(std::move(action), nullptr, message, picture, withGreyout, parent, type);
}

MessageDialog* MessageDialog::createDialog(const std::string& message, engine::Node* picture,
                                           const bool withGreyout, engine::Node* parent, const int type)
{
    return createDialog(nullptr, nullptr, message, picture, withGreyout, parent, type);
}

// Finds an open box by its layer name; a null node gives null, so the caller need not test first.
MessageDialog* MessageDialog::getDialog(engine::Node* node)
{
    return node ? node->findChild<MessageDialog>(LayerName) : nullptr;
}

// Neither callback runs here. Removal may destroy the box, so nothing may touch its members
// afterwards.
void MessageDialog::closeDialog()
{
    setVisible(false);
    removeFromParent();
}

bool MessageDialog::init(DialogButton::Callback yes, DialogButton::Callback no, const std::string& message,
                         engine::Node* picture, const bool withGreyout, const int type)
{
    if (!initLayer(LayerName, withGreyout)) {
        return false;
    }
    // Boxes open over the button that asked the question, their answers often under the finger.
    TouchGuard::cover(this);
    engine::NineSliceSprite* frame = addFrame(0.9f, 0.35f);
    engine::Label* text = createCaption(message, 64.0f);
    if (!frame || !text) {
        return false;
    }
    const engine::Size size = frame->contentSize();
    // Three quarters up the frame, which leaves the lower part to the buttons. The picture is
    // centred on the same point as the message.
    const engine::Vec2 messageAt{size.width / 2.0f, size.height * 0.75f};
    text->setPosition(messageAt);
    frame->addChild(text);
    message_ = text;
    if (picture) {
        picture->setPosition(messageAt);
        frame->addChild(picture);
    }

    if (type == TYPE_OK) {
        // The single button carries the yes callback; a no callback passed with this type is not
        // used.
        DialogButton* ok =
            addButton(frame, DialogButton::KIND_POSITIVE, "OK", size.width / 2.0f, wrapClose(std::move(yes)));
        if (ok) {
            // Esc does the same as the button, as there is no other answer to give.
            cancelWith(ok);
        }
        return ok != nullptr;
    }
    if (type == TYPE_YES_NO) {
        // Esc answers "いいえ" where that changes nothing; a "いいえ" that acts (a new
        // game in place of a kept one) is no cancel, and the screen's back handling
        // closes such a box untouched instead.
        const bool noIsSafe = !no;
        // The pair stands evenly about the middle, each 24 inwards from its quarter line: in a
        // frame 800 wide, yes is centred at 576 and no at 224.
        yes_ = addButton(frame, DialogButton::KIND_POSITIVE, TextResource::yes, size.width * 0.75f - 24.0f,
                         wrapClose(std::move(yes)));
        // This move empties the parameter, which is why noIsSafe had to be read from it earlier.
        no_ = addButton(frame, DialogButton::KIND_NEGATIVE, TextResource::no, size.width / 4.0f + 24.0f,
                        wrapClose(std::move(no)));
        if (!yes_ || !no_) {
            return false;
        }
        // The focus starts on no, so a hasty Enter does not say yes; focusYesFirst() turns this
        // round.
        no_->item()->setFirstFocus(true);
        if (noIsSafe) {
            cancelWith(no_);
        }
        setFocusWraps(false);
    }
    // Any other type also ends here, with a message and no button; such a box has to be closed by
    // its owner, for instance with closeDialog().
    return true;
}

// Does nothing on a box without the pair. The mark is taken from no before yes gets it, so the two
// do not both claim the first focus.
void MessageDialog::focusYesFirst()
{
    if (yes_ && no_) {
        no_->item()->setFirstFocus(false);
        yes_->item()->setFirstFocus(true);
    }
}

void MessageDialog::addDetail(const std::string& detail)
{
    // The frame is reached through the message, its child, as the box keeps no pointer to it.
    engine::Node* frame = message_->parent();
    engine::Label* label = createCaption(detail, 40.0f, frame->contentSize().width - 96.0f);
    if (!label) {
        return;
    }
    // Moves the message up to make room below it. A detail 84 high gives a half of 50: the message
    // rises by 50 and the detail is centred 34 below the old place.
    const float half = (label->contentSize().height + 16.0f) / 2.0f;
    const engine::Vec2 at = message_->position();
    message_->setPosition(at.x, at.y + half);
    label->setPosition(at.x, at.y - half + 16.0f);
    frame->addChild(label);
}

// Gives null when the button cannot be made, which init turns into a failed creation. The buttons
// share one height, 124 in a frame 400 high.
DialogButton* MessageDialog::addButton(engine::Node* frame, const DialogButton::KIND kind, const std::string& caption,
                                       const float x, DialogButton::Callback action)
{
    DialogButton* button = DialogButton::createButton(kind, DialogButton::ENABLED);
    if (!button) {
        return nullptr;
    }
    button->setTitleText(caption);
    button->setCallback(std::move(action));
    button->setPosition(x, frame->contentSize().height / 4.0f + 24.0f);
    frame->addChild(button);
    return button;
}
