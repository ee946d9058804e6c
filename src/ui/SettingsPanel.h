#pragma once

#include <vector>

#include "ui/DialogLayer.h"

class SettingRow;

// Every setting of the game on one panel: the volumes and mute, held moves' repeat,
// reduced motion, the block palette, pausing when the window loses the focus and
// the gamepad's A/B layout, and the way to the key bindings. A change holds at once and is stored at once. The
// settings screen shows it over its background; the pause dialog opens it over
// itself. "OK" closes it.
class SettingsPanel : public DialogLayer {
public:
    static const char* const LayerName;

    static SettingsPanel* createPanel(DialogButton::Callback onClose, bool withGreyout, engine::Node* parent);

    // The panel's rows, top to bottom.
    const std::vector<SettingRow*>& rows() const { return rows_; }

protected:
    SettingsPanel() = default;
    bool init(DialogButton::Callback onClose, bool withGreyout);
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    bool addRows(engine::Node* frame, float top, float bottom);
    std::vector<SettingRow*> createRows();

    std::vector<SettingRow*> rows_;
};
