#pragma once

#include "ui/DialogLayer.h"

class TouchGuard;

// Chooses the control scheme, swipe or touch, and shows the keys and pad buttons
// as bound (they are changed in the settings, with the pad's A/B layout). The
// choice holds in memory at once and is stored when the dialog is closed with "OK".
class OperationDialog : public DialogLayer {
public:
    static const char* const LayerName;
    static const char* const dialogImage;
    // Sent when "OK" has stored the choices, for a game under the dialog to take the
    // scheme at once (GameSetting::operationMode).
    static constexpr const char* changedEventName = "event_operation_mode_changed";

    static OperationDialog* createDialog(DialogButton::Callback onClose, bool withGreyout, engine::Node* parent);
    static OperationDialog* createDialog(bool withGreyout, engine::Node* parent);
    // Built whole but not open: its labels can be rendered before it is asked for
    // (ControlsAhead). It shows the scheme chosen when it opens.
    static OperationDialog* createAhead(DialogButton::Callback onClose, bool withGreyout);

    void openIn(engine::Node* parent) override;

protected:
    OperationDialog() = default;
    bool init(DialogButton::Callback onClose, bool withGreyout);
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    struct Explanation;

    engine::Node* addExplanation(engine::Node* frame, const Explanation& explanation, float top);
    bool addKeys(engine::Node* frame, float top);
    bool addChoiceButtons(engine::Node* frame, float top);
    void choose(int operationMode);

    engine::Node* swipeLayer_ = nullptr;
    engine::Node* touchLayer_ = nullptr;
    TouchGuard* guard_ = nullptr;
};
