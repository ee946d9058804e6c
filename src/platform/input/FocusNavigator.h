#pragma once

#include <functional>
#include <optional>
#include <utility>
#include <vector>

#include "platform/input/Key.h"
#include "platform/input/MenuItem.h"
#include "platform/scene/Retained.h"

namespace engine {

class Canvas;
class Node;
class Scene;

// Keyboard focus over the buttons (menu items) of the running scene, so every
// screen and dialog can be driven without a pointer; a gamepad arrives here as
// the same keys.
//
// - Which buttons: the enabled, shown items of the running scene; while a modal
//   node shows (Node::setModal, the dialogs), only the items of the topmost one.
//   A scene that plays by keys (Scene::setKeysForPlay) offers none of its own.
// - Screen order: rows from the top down, left to right within a row; two buttons
//   share a row when they overlap vertically by more than half the lower one.
// - Keys: ← → step through that order (wrapping, unless the scope says
//   Node::setFocusWraps(false): a question stops at its ends), ↑ ↓ go to the
//   nearest button of the row above or below (on a single row they step like ← →),
//   Enter and Space press the focused button: it shows pressed while the key is
//   down and acts on release, as a touch that ends on it. A button with a shortcut
//   key (the page arrows take ← →, a dialog's cancel Esc) is pressed by that key
//   instead. Other keys are left to the screens. With a single button the arrows
//   only show the focus and pass on (the achievements list scrolls with ↑ ↓).
// - Seen: the focus is drawn (a soft glowing outline) from the first key on and
//   hidden as soon as a pointer is used; the first key only shows where it is,
//   except that Enter and Space press at once an obvious button: one marked
//   MenuItem::setDefaultButton, or a dialog's only button.
//   The focus starts on a button marked MenuItem::setFirstFocus, else the first.
//   A button pressed by a pointer takes the (hidden) focus, and each modal layer
//   remembers its focused button, so closing a dialog brings the focus back to
//   the button that opened it.
// Keys it takes (and their releases) reach no key listener; with no button to
// focus every key passes on untouched.
class FocusNavigator {
public:
    // What the focus moves over: the running scene (null before the first) and the
    // overlay above it. The director hands these over when it makes the navigator,
    // so the navigator needs no director of its own.
    struct Layers {
        const Scene* scene;
        const Node& overlay;
    };
    using LayerSource = std::function<Layers()>;
    explicit FocusNavigator(LayerSource layers);

    // From the event dispatcher; true when the key was taken.
    bool keyDown(Key key);
    bool keyUp(Key key);
    // A touch, a click or mouse movement: the focus hides.
    void pointerUsed();
    // A button pressed by a pointer: the focus moves there, unseen.
    void pressedByPointer(MenuItem* item);

    // Whether the keys drive buttons now (a pad then presses with A, backs with B).
    bool drivesMenus() const;
    // The buttons that can take the focus, in screen order.
    std::vector<MenuItem*> order() const;
    // The focused button, when one is (also while hidden).
    MenuItem* focused() const;
    bool isShown() const { return shown_; }

    // A button giving way to another in its place (a switch showing its other
    // state) hands the focus on to it, so the focus stays where the player left it.
    void handOver(const MenuItem* from, MenuItem* to);

    // Draws the outline around the focused button, above the scene.
    void draw(Canvas& canvas, long frame) const;
    void reset();

private:
    const Node* activeScope() const;
    MenuItem* resolve(const std::vector<MenuItem*>& order);
    void focus(MenuItem* item);
    void move(Key key, const std::vector<MenuItem*>& order);
    bool pressesAtOnce(const MenuItem& item, std::size_t count) const;
    void press(Key key, MenuItem* item);
    void releasePress();
    void forgetOtherScenes();

    struct Press {
        Key key;
        Retained<MenuItem> item;
    };

    // The buttons are held, so a button that leaves the screen stays itself until
    // forgotten, and a new one made at its address is never taken for it.
    Retained<MenuItem> focused_;
    const Scene* scene_ = nullptr;  // compared only
    // The last focused button of each modal layer (compared only) and of the scene.
    std::vector<std::pair<const Node*, Retained<MenuItem>>> remembered_;
    LayerSource layers_;
    std::vector<Key> taken_;
    std::optional<Press> press_;
    bool shown_ = false;
};

}  // namespace engine
