/*
 * Lays out one row per action under the title, then the restore and "OK" buttons, and keeps no
 * bindings of its own. A row's button opens a KeyCaptureDialog, which changes KeyBindings itself
 * and calls show() back; restoring the defaults ends in show() too. The labels in keyTexts_ are
 * the link between the two halves: addRow has to fill every one of them before show() first runs.
 */
#include "ui/KeyBindingsPanel.h"

#include "platform/draw/Label.h"
#include "platform/draw/NineSliceSprite.h"
#include "rules/Global.h"
#include "ui/KeyCaptureDialog.h"
#include "ui/SettingsText.h"
#include "ui/TouchGuard.h"

const char* const KeyBindingsPanel::LayerName = "__Key_Bindings_Panel__";

namespace {

constexpr float rowLeft = 56.0f;
// From the centre of one row to the next, so the seven actions take 1050 in height.
constexpr float rowHeight = 150.0f;
constexpr float titleGap = 32.0f;
constexpr float buttonScale = 0.4f;
// The width as seen on the panel after scaling, 168; the columns in addRow are reckoned with it.
constexpr float buttonWidth = 420.0f * buttonScale;
// Above the "OK" button: its margin and its height, and the restore button's row.
constexpr float restoreRowY = 72.0f + 240.0f + 80.0f;

}  // namespace

KeyBindingsPanel* KeyBindingsPanel::createPanel(const bool withGreyout, engine::Node* parent)
{
    return createIn<KeyBindingsPanel>(parent, withGreyout);
}

// Runs the same callback that the "OK" button was given, so both ways out behave alike.
void KeyBindingsPanel::close()
{
    close_(this);
}

bool KeyBindingsPanel::init(const bool withGreyout)
{
    if (!initLayer(LayerName, withGreyout)) {
        return false;
    }
    TouchGuard::cover(this);
    engine::NineSliceSprite* frame = addFrame(0.95f, 0.94f);
    engine::Label* title = frame ? addTitle(frame, SettingsText::bindings) : nullptr;
    if (!title) {
        return false;
    }
    // The centre of the first row, with y growing upwards. A title at 1000 that is 80 high puts it
    // at 1000 - 40 - 32 - 75 = 853, and the next row at 703.
    float y = title->position().y - title->contentSize().height / 2.0f - titleGap - rowHeight / 2.0f;
    for (int action = 0; action < KeyBindings::ActionCount; ++action) {
        if (!addRow(frame, static_cast<KeyBindings::Action>(action), y)) {
            return false;
        }
        y -= rowHeight;
    }
    // Made before the "OK" button, which gets a copy of it, while show() has to wait for the rows
    // above.
    close_ = wrapClose(nullptr);
    show();
    return addRestoreButton(frame) && addOkButton(frame, close_);
}

// The action's name over its keys and buttons at the left; Change and Add at the right.
bool KeyBindingsPanel::addRow(engine::Node* frame, const KeyBindings::Action action, const float y)
{
    const float width = frame->contentSize().width;
    engine::Label* name = createCaption(KeyBindings::nameOf(action), 40.0f);
    // Created with a blank, as show() writes the real text once all rows exist.
    engine::Label* keys = engine::Label::create(" ", Global::jpFont, 32.0f, width - 2.0f * rowLeft - 2.0f * buttonWidth,
                                                engine::TextAlign::Left);
    DialogButton* change = DialogButton::createButton(DialogButton::KIND_MEDIUM, DialogButton::ENABLED);
    DialogButton* add = DialogButton::createButton(DialogButton::KIND_POSITIVE, DialogButton::ENABLED);
    if (!name || !keys || !change || !add) {
        return false;
    }
    name->setPosition(rowLeft + name->contentSize().width / 2.0f, y + 36.0f);
    frame->addChild(name);
    keys->setPosition(rowLeft + keys->contentSize().width / 2.0f, y - 30.0f);
    keys->setTextColor({102, 51, 0, 255});
    keys->setName("binding_keys");
    frame->addChild(keys);
    keyTexts_[static_cast<std::size_t>(action)] = keys;
    // The x values are centres, counted from the right edge. In a frame 1000 wide Change sits at
    // 680 and Add at 860; each is 168 wide, which leaves a gap of 12 between them.
    const struct {
        DialogButton* button;
        const Text& caption;
        bool replace;
        float x;
    } buttons[] = {
        {change, SettingsText::change, true, width - rowLeft - 1.5f * buttonWidth - 12.0f},
        {add, SettingsText::add, false, width - rowLeft - 0.5f * buttonWidth},
    };
    for (const auto& b : buttons) {
        b.button->setScale(buttonScale);
        b.button->setTitleText(b.caption);
        b.button->setPosition(b.x, y);
        // The replace flag is copied into the callback because b refers to an array that is gone
        // when addRow returns.
        b.button->setCallback([this, action, replace = b.replace](engine::Node*) { capture(action, replace); });
        frame->addChild(b.button);
    }
    return true;
}

bool KeyBindingsPanel::addRestoreButton(engine::Node* frame)
{
    DialogButton* restore = DialogButton::createButton(DialogButton::KIND_WIDE, DialogButton::ENABLED);
    if (!restore) {
        return false;
    }
    restore->setName("restore_defaults");
    restore->setScale(0.6f);
    restore->setTitleText(SettingsText::restoreDefaults);
    restore->setPosition(frame->contentSize().width / 2.0f, restoreRowY);
    // Takes effect at once, without a question, and the rows are rewritten because every one may
    // have changed.
    restore->setCallback([this](engine::Node*) {
        KeyBindings::restoreDefaults();
        show();
    });
    frame->addChild(restore);
    return true;
}

// The callback comes only when the capture settles on a key or button; a cancelled one changes
// nothing, so the rows need no new text.
void KeyBindingsPanel::capture(const KeyBindings::Action action, const bool replace)
{
    KeyCaptureDialog::createDialog(action, replace, [this] { show(); }, this);
}

// Rewrites all rows from KeyBindings, whichever action changed. The keys go on the first line and
// the pad buttons on the second.
void KeyBindingsPanel::show()
{
    for (int action = 0; action < KeyBindings::ActionCount; ++action) {
        const auto a = static_cast<KeyBindings::Action>(action);
        engine::Label* keys = keyTexts_[static_cast<std::size_t>(action)];
        keys->setText(std::string(SettingsText::keys) + ": " + KeyBindings::keysText(a) + "\n" +
                      SettingsText::pad.get() + ": " + KeyBindings::buttonsText(a));
    }
}
