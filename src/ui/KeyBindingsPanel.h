#pragma once

#include <array>

#include "ui/DialogLayer.h"
#include "ui/KeyBindings.h"

namespace engine {
class Label;
}

// The keys and pad buttons of every game action, each with "Change" (the next key
// or button pressed takes the place of the action's others of its kind) and "Add"
// (one more), "Restore defaults" and "OK". Opened from the settings.
class KeyBindingsPanel : public DialogLayer {
public:
    static const char* const LayerName;

    static KeyBindingsPanel* createPanel(bool withGreyout, engine::Node* parent);

    // As "OK" does.
    void close();

protected:
    KeyBindingsPanel() = default;
    bool init(bool withGreyout);
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    bool addRow(engine::Node* frame, KeyBindings::Action action, float y);
    bool addRestoreButton(engine::Node* frame);
    void capture(KeyBindings::Action action, bool replace);
    void show();

    std::array<engine::Label*, KeyBindings::ActionCount> keyTexts_{};
    DialogButton::Callback close_;
};
