#pragma once

#include "platform/scene/Node.h"
#include "ui/DialogButton.h"
#include "ui/Text.h"

// One line of the settings screen: its caption at the left, its control at the
// right. The row's position is its lower left corner; what it controls is the
// subclass's.
class SettingRow : public engine::Node {
public:
    static constexpr float width = 940.0f;
    static constexpr float height = 128.0f;
    // Where the control's part of the row begins.
    static constexpr float controlLeft = 500.0f;

protected:
    SettingRow() = default;
    bool initRow(const Text& caption);
    // A small panel button of the dialog kit, scaled to fit a row.
    static DialogButton* createSmallButton(DialogButton::KIND kind, float scale, const char* title);
};
