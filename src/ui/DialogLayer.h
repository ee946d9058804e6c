#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/scene/Node.h"
#include "ui/DialogButton.h"

namespace engine {
class Label;
class NineSliceSprite;
}

// What every modal panel of the game shares: a full-screen layer that claims every
// touch and the keyboard focus, so nothing beneath it reacts while it is open, an optional grey veil, a
// frame from "dialog.webp" and the brown captions.
class DialogLayer : public engine::Node {
public:
    // A panel of the plain cell of "dialog.webp" stretched to `size`; also the
    // frames of the home and game selection screens.
    static engine::NineSliceSprite* createFrame(const engine::Size& size);
    // The picture files it draws, for the screen before to have read ahead.
    static std::vector<std::string> pictures();
    // Brown text with a warm glow, centred lines.
    static engine::Label* createCaption(const std::string& text, float size, float lineWidth = 0.0f);

    // The dialog appears: its opening sound, and into `parent` when there is one.
    // createIn opens what it builds; a dialog built ahead opens when it is asked for.
    virtual void openIn(engine::Node* parent);

protected:
    DialogLayer() = default;

    bool initLayer(const std::string& name, bool withGreyout);
    // A frame of these fractions of the visible size, centred on it.
    engine::NineSliceSprite* addFrame(float widthShare, float heightShare);
    // The dialog hides, runs the action, and leaves its parent; it lives on until
    // the frame ends, so the action may open another dialog or change the scene.
    DialogButton::Callback wrapClose(DialogButton::Callback action);
    // The title centred at the top of a frame, 72 units below its upper edge.
    engine::Label* addTitle(engine::Node* frame, const std::string& text);
    // The "OK" button centred at the bottom of a frame; Esc presses it too. Null
    // when it cannot be made.
    DialogButton* addOkButton(engine::Node* frame, DialogButton::Callback action,
                              DialogButton::KIND kind = DialogButton::KIND_WIDE);
    // Esc on a keyboard (or a pad's B) presses `button`: a desktop's cancel. The
    // phone's back key is another key (engine::Key::Back) and leaves dialogs to the
    // screens' own back handling.
    static void cancelWith(DialogButton* button);
    // Builds a dialog and adds it to `parent` when there is one.
    template <class T, class... Args>
    static T* createIn(engine::Node* parent, Args&&... args)
    {
        T* dialog = engine::create<T>(std::forward<Args>(args)...);
        if (dialog) {
            dialog->openIn(parent);
        }
        return dialog;
    }
};
