/*
 * Supplies the steps a dialog's init calls in turn: initLayer for the modal layer, addFrame for
 * the panel, then addTitle and addOkButton to fill it. Frames are placed in the visible area,
 * while titles and buttons are placed in the frame's own coordinates, from its lower left corner.
 * Closing goes through the callback that wrapClose makes, which the dialog hands to its button.
 */
#include "ui/DialogLayer.h"

#include <string>
#include <vector>

#include "platform/host/Audio.h"
#include "platform/host/Director.h"
#include "platform/draw/Label.h"
#include "platform/draw/NineSliceSprite.h"
#include "platform/draw/Sprite.h"
#include "platform/input/TouchListener.h"
#include "rules/Global.h"
#include "ui/SoundResource.h"
#include "ui/Utils.h"
#include "ui/VisibleArea.h"

namespace {

// The frames' corners are this wide; titles and buttons keep clear of them.
constexpr float frameMargin = 72.0f;
constexpr const char* frameFile = "dialog.webp";

} // namespace

engine::NineSliceSprite* DialogLayer::createFrame(const engine::Size& size)
{
    // The insets match the frame margin of 72, so stretching leaves the corners unscaled.
    engine::NineSliceSprite* frame =
        engine::NineSliceSprite::create(frameFile, {0.0f, 0.0f, 240.0f, 240.0f}, {72.0f, 72.0f, 96.0f, 96.0f});
    if (frame) {
        frame->setContentSize(size);
    }
    return frame;
}

engine::Label* DialogLayer::createCaption(const std::string& text, const float size, const float lineWidth)
{
    engine::Label* label = engine::Label::create(text, Global::jpFont, size, lineWidth, engine::TextAlign::Center);
    if (label) {
        label->setTextColor({102, 51, 0, 255});
        label->setGlow({204, 102, 0, 255});
    }
    return label;
}

bool DialogLayer::initLayer(const std::string& name, const bool withGreyout)
{
    if (!Node::init()) {
        return false;
    }
    const VisibleArea area = VisibleArea::get();
    setName(name);
    setModal(true);
    setAnchor({0.0f, 0.0f});
    setContentSize(engine::Director::getInstance().designSize());

    if (withGreyout) {
        // The veil is added before any frame, so it lies beneath the panel.
        engine::Sprite* veil = Utils::createRectangle(area.size.width, area.size.height, engine::Rgb::Black, 96);
        veil->setName("pause_greyout");
        veil->setPosition(area.at(0.5f, 0.5f));
        addChild(veil);
    }

    engine::TouchListener* blocker = engine::TouchListener::create();
    // Returning true claims the touch, and swallowing it keeps it from listeners further down.
    blocker->onBegan = [](const engine::Touch&) { return true; };
    blocker->setSwallows(true);
    addListener(blocker);
    return true;
}

void DialogLayer::openIn(engine::Node* parent)
{
    // The sound plays even without a parent, when the dialog is not added anywhere.
    engine::Audio::getInstance().playEffect(SoundResource::dialogOpen);
    if (parent) {
        parent->addChild(this);
    }
}

engine::NineSliceSprite* DialogLayer::addFrame(const float widthShare, const float heightShare)
{
    const VisibleArea area = VisibleArea::get();
    engine::NineSliceSprite* frame = createFrame({area.size.width * widthShare, area.size.height * heightShare});
    if (frame) {
        frame->setPosition(area.at(0.5f, 0.5f));
        addChild(frame);
    }
    return frame;
}

DialogButton::Callback DialogLayer::wrapClose(DialogButton::Callback action)
{
    return [this, action = std::move(action)](engine::Node* sender) {
        // The button that owns this callback is a descendant of the dialog, so removal could
        // destroy both while the callback still runs. The extra reference, given back at the
        // frame's end, prevents that.
        retain();
        engine::releaseAtFrameEnd(this);
        engine::Audio::getInstance().playEffect(SoundResource::dialogClose);
        // Hidden before the action runs, so that whatever the action opens does not appear over
        // this dialog.
        setVisible(false);
        if (action) {
            action(sender);
        }
        removeFromParent();
    };
}

engine::Label* DialogLayer::addTitle(engine::Node* frame, const std::string& text)
{
    engine::Label* title = createCaption(text, 64.0f);
    if (title) {
        const engine::Size size = frame->contentSize();
        // In a frame 1000 high, a title 80 high is centred at 1000 - 72 - 40 = 888.
        title->setPosition(size.width / 2.0f, size.height - frameMargin - title->contentSize().height / 2.0f);
        frame->addChild(title);
    }
    return title;
}

DialogButton* DialogLayer::addOkButton(engine::Node* frame, DialogButton::Callback action,
                                       const DialogButton::KIND kind)
{
    DialogButton* ok = DialogButton::createButton(kind, DialogButton::ENABLED);
    if (!ok) {
        return nullptr;
    }
    ok->setTitleText("OK");
    // A button 240 high is centred at 72 + 120 = 192, so its lower edge clears the frame's border.
    ok->setPosition(frame->contentSize().width / 2.0f, frameMargin + ok->contentSize().height / 2.0f);
    // The action is used as given: the button closes the dialog only if the caller passed it
    // through wrapClose.
    ok->setCallback(std::move(action));
    cancelWith(ok);
    frame->addChild(ok);
    return ok;
}

void DialogLayer::cancelWith(DialogButton* button)
{
    button->addShortcut(engine::Key::Escape);
}

std::vector<std::string> DialogLayer::pictures()
{
    return {frameFile};
}
