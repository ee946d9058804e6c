#pragma once

#include <functional>
#include <string>

#include "ui/DialogLayer.h"
#include "ui/KeyBindings.h"

namespace engine {
class Label;
}

// Waits for the key or pad button to bind to an action: the next one pressed is
// bound (added, or in place of the action's others) and the dialog closes; one that
// another action holds is said, and the dialog waits for another. One the action
// holds already closes it unchanged; Esc cancels. It has no button, so the
// keyboard focus leaves every key to it.
class KeyCaptureDialog : public DialogLayer {
public:
    static const char* const LayerName;
    using Done = std::function<void()>;

    static KeyCaptureDialog* createDialog(KeyBindings::Action action, bool replace, Done done, engine::Node* parent);

    // True once for the Esc release that ends the press which cancelled a capture:
    // that Esc was the capture's, not the screen's beneath it.
    static bool takeCancelRelease();

    void onExit() override;

protected:
    KeyCaptureDialog() = default;
    bool init(KeyBindings::Action action, bool replace, Done done);
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    void offer(engine::Key key);
    bool offer(engine::PadButton button);
    // Bound, or already this action's: done; held by another: said.
    template <class Code>
    void settle(Code code, bool bound);
    void close();

    KeyBindings::Action action_ = KeyBindings::Catch;
    bool replace_ = false;
    Done done_;
    engine::Label* message_ = nullptr;
    bool closed_ = false;
};
