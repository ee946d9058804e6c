#pragma once

#include "platform/scene/Retained.h"
#include "ui/OperationDialog.h"

// The controls dialog built before the player asks for it. Its thirty-odd labels
// take a frame's whole budget to render, so the screen that offers it builds it
// while idle and the director renders them in the spare time of the frames after;
// the tap then opens a dialog that costs its first frame almost nothing. What it
// shows is fixed while the screen lives (the language and the bindings rebuild
// the screen), and the scheme is chosen as it opens.
class ControlsAhead {
public:
    // `again`: the next one is built as the opened one closes, for the pause dialog,
    // which cannot wait for an idle frame: nothing updates while the game is paused.
    explicit ControlsAhead(bool again = false) : again_(again) {}
    ControlsAhead(const ControlsAhead&) = delete;
    ControlsAhead& operator=(const ControlsAhead&) = delete;
    ~ControlsAhead();

    // Builds the dialog unless one is waiting.
    void prepare();
    // Opens the waiting dialog in `parent`, or a new one when none is.
    void open(engine::Node* parent);
    // The waiting dialog goes, unopened.
    void drop();

private:
    bool again_;
    engine::Retained<OperationDialog> dialog_;
};
