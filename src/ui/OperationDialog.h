#pragma once

#include "ui/DialogLayer.h"

// Chooses the control scheme, swipe or touch. The choice holds in memory at once
// and is stored when the dialog is closed with "OK". (A gamepad's A/B layout is
// among the settings.)
class OperationDialog : public DialogLayer {
public:
    static const char* const LayerName;
    static const char* const dialogImage;

    static OperationDialog* createDialog(DialogButton::Callback onClose, bool withGreyout, engine::Node* parent);
    static OperationDialog* createDialog(bool withGreyout, engine::Node* parent);

protected:
    OperationDialog() = default;
    bool init(DialogButton::Callback onClose, bool withGreyout);
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    struct Explanation;

    engine::Node* addExplanation(engine::Node* frame, const Explanation& explanation, float top);
    bool addChoiceButtons(engine::Node* frame);
    void choose(int operationMode);

    engine::Node* swipeLayer_ = nullptr;
    engine::Node* touchLayer_ = nullptr;
};
