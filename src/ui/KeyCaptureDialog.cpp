/*
 * Takes the next key from a KeyListener and the next pad button from the pads' capture, and hands
 * either to KeyBindings::bind. Both paths meet in settle, which closes the dialog or names the
 * action that holds the code. The pad capture belongs to the Director and outlives the dialog, so
 * it has to be released on every way out.
 */
#include "ui/KeyCaptureDialog.h"

#include <cstdio>

#include "platform/host/Director.h"
#include "platform/input/GamepadKeys.h"
#include "platform/input/KeyListener.h"
#include "platform/draw/Label.h"
#include "platform/draw/NineSliceSprite.h"
#include "ui/SettingsText.h"

const char* const KeyCaptureDialog::LayerName = "__Key_Capture_Dialog__";

namespace {

// Kept outside the dialog, which is already closing when the Esc key comes up again.
bool cancelReleasePending = false;

std::string formatted(const char* format, const std::string& first, const std::string& second = "")
{
    // A longer text is cut by snprintf, which still ends it with a zero. A format with one place
    // ignores the second argument.
    char text[512];
    std::snprintf(text, sizeof text, format, first.c_str(), second.c_str());
    return text;
}

}  // namespace

KeyCaptureDialog* KeyCaptureDialog::createDialog(const KeyBindings::Action action, const bool replace, Done done,
                                                 engine::Node* parent)
{
    return createIn<KeyCaptureDialog>(parent, action, replace, std::move(done));
}

// Reading clears the flag, so one cancel swallows one release and the next Esc reaches the screen
// as usual.
bool KeyCaptureDialog::takeCancelRelease()
{
    const bool pending = cancelReleasePending;
    cancelReleasePending = false;
    return pending;
}

bool KeyCaptureDialog::init(const KeyBindings::Action action, const bool replace, Done done)
{
    if (!initLayer(LayerName, true)) {
        return false;
    }
    action_ = action;
    replace_ = replace;
    done_ = std::move(done);
    engine::NineSliceSprite* frame = addFrame(0.9f, 0.3f);
    message_ = frame ? createCaption(formatted(SettingsText::capturePrompt, KeyBindings::nameOf(action).get()), 48.0f,
                                     frame->contentSize().width - 120.0f)
                     : nullptr;
    if (!message_) {
        return false;
    }
    message_->setName("capture_message");
    message_->setPosition(frame->contentSize().width / 2.0f, frame->contentSize().height / 2.0f);
    frame->addChild(message_);

    engine::KeyListener* keys = engine::KeyListener::create();
    keys->onPressed = [this](const engine::Key key) { offer(key); };
    addListener(keys);
    // Pads reach a game as keys, so the listener above could not tell which button was pressed;
    // the capture delivers the button itself.
    engine::Director::getInstance().pads().setCapture([this](const engine::PadButton button) { return offer(button); });
    return true;
}

void KeyCaptureDialog::offer(const engine::Key key)
{
    // A further press may arrive after the dialog has settled, and must not bind a second key.
    if (closed_) {
        return;
    }
    // Handled before bind, which would refuse the key and leave the player with no way to cancel.
    if (engine::isBackKey(key)) {
        cancelReleasePending = true;
        close();
        return;
    }
    settle(key, KeyBindings::bind(action_, key, replace_));
}

bool KeyCaptureDialog::offer(const engine::PadButton button)
{
    if (!closed_) {
        settle(button, KeyBindings::bind(action_, button, replace_));
    }
    return true;
}

template <class Code>
void KeyCaptureDialog::settle(const Code code, const bool bound)
{
    // Asked after the attempt to bind. For Shoot, pressing Z while Catch holds it finds Catch as
    // the owner and the dialog waits on; pressing X, already held by Shoot, was refused too but
    // counts as settled.
    const std::optional<KeyBindings::Action> owner = KeyBindings::ownerOf(code);
    if (bound || owner == action_) {
        close();
        if (done_) {
            done_();
        }
        return;
    }
    if (owner) {
        message_->setText(formatted(SettingsText::captureTaken, KeyBindings::nameOf(code),
                                    KeyBindings::nameOf(*owner).get()));
    }
}

void KeyCaptureDialog::close()
{
    closed_ = true;
    engine::Director::getInstance().pads().setCapture(nullptr);
    wrapClose(nullptr)(this);
}

void KeyCaptureDialog::onExit()
{
    // Also covers a removal that did not pass through close(), since the capture holds a pointer
    // to this dialog.
    engine::Director::getInstance().pads().setCapture(nullptr);
    DialogLayer::onExit();
}
