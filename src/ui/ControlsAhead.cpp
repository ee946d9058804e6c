/*
 * Keeps at most one unopened dialog in dialog_: prepare fills it and has the director render it
 * ahead, while open and drop both stop that rendering before they let go of it.
 */
#include "ui/ControlsAhead.h"

#include "platform/host/Director.h"

ControlsAhead::~ControlsAhead()
{
    drop();
}

void ControlsAhead::prepare()
{
    if (dialog_.get() == nullptr) {
        DialogButton::Callback onClose;
        if (again_) {
            onClose = [this](engine::Node*) { prepare(); };
        }
        dialog_ = engine::Retained<OperationDialog>(OperationDialog::createAhead(std::move(onClose), true));
        if (dialog_.get() != nullptr) {
            engine::Director::getInstance().renderAheadOf(dialog_.get());
        }
    }
}

void ControlsAhead::open(engine::Node* parent)
{
    OperationDialog* const dialog = dialog_.get();
    if (dialog == nullptr) {
        OperationDialog::createDialog(true, parent);
        return;
    }
    engine::Director::getInstance().stopRenderingAheadOf(dialog);
    dialog->openIn(parent);
    // Cleared only after openIn, so the dialog is still held while its parent takes it.
    dialog_ = {};
}

void ControlsAhead::drop()
{
    if (dialog_.get() != nullptr) {
        engine::Director::getInstance().stopRenderingAheadOf(dialog_.get());
        dialog_ = {};
    }
}
