#pragma once

#include <functional>
#include <vector>

#include "platform/input/Key.h"
#include "platform/scene/Node.h"

namespace engine {

// A pressable picture inside a Menu: a normal image, an optional selected image
// (shown while a finger is on the item) and an optional disabled image. The images
// are any nodes (sprites, panels, labels); the item retains them as children, sets
// their anchor to (0, 0) and keeps their positions, so an image at (0, 0) covers the
// item and a selected image may be shifted to stay centred after scaling. The item's
// content size is the normal image's. The callback runs when a touch that began on
// the item ends on it.
class MenuItem : public Node {
public:
    using Callback = std::function<void(MenuItem* sender)>;

    static MenuItem* create(Node* normal, Node* selected, Callback callback);
    static MenuItem* create(Node* normal, Node* selected, Node* disabled, Callback callback);

    void setCallback(Callback callback) { callback_ = std::move(callback); }
    void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    void setSelected(bool selected);
    bool isSelected() const { return selected_; }
    void activate();
    // Keys that press this item wherever the keyboard focus is (the page arrows
    // take ← and →, a dialog's cancel takes Esc).
    void addShortcut(Key key) { shortcuts_.push_back(key); }
    bool hasShortcut(Key key) const;
    // The item the keyboard focus starts on while none of its screen or dialog has
    // been focused yet (a question's answer that loses nothing); without one the
    // focus starts on the first in screen order.
    void setFirstFocus(bool first) { firstFocus_ = first; }
    bool isFirstFocus() const { return firstFocus_; }
    // The obvious button of its screen (the title's start): the first Enter or
    // Space presses it at once, while the focus is not even shown yet.
    void setDefaultButton(bool pressedFirst) { defaultButton_ = pressedFirst; }
    bool isDefaultButton() const { return defaultButton_; }

protected:
    MenuItem() = default;
    bool init(Node* normal, Node* selected, Node* disabled, Callback callback);
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    void showImages();

    Node* normalImage_ = nullptr;
    Node* selectedImage_ = nullptr;
    Node* disabledImage_ = nullptr;
    Callback callback_;
    bool enabled_ = true;
    bool selected_ = false;
    std::vector<Key> shortcuts_;
    bool firstFocus_ = false;
    bool defaultButton_ = false;
};

}  // namespace engine
