#pragma once

#include <functional>
#include <vector>

#include "platform/scene/Node.h"

namespace engine {

class MenuItem;

// Holds menu items and handles their touches: a touch that begins on an enabled,
// visible item is claimed and swallowed; the item shows selected while the touch is
// on it and activates when the touch ends on it. The menu's position is the origin
// of its items (anchor (0, 0), no size of its own), so an item at (0, 0) is centred on
// the menu's position.
class Menu : public Node {
public:
    template <class... Items>
    static Menu* create(Items*... items) { return create(std::vector<MenuItem*>{items...}); }
    static Menu* create(const std::vector<MenuItem*>& items);

    // Who hears that a pointer pressed an item (the keyboard focus moves there): the
    // director hands its focus over this way, so a menu needs no director.
    using PointerPresses = std::function<void(MenuItem* item)>;
    static void setPointerPresses(PointerPresses pressed);

    void addItem(MenuItem* item);
    void setEnabled(bool enabled) { enabled_ = enabled; }
    bool isEnabled() const { return enabled_; }

protected:
    Menu() = default;
    bool init(const std::vector<MenuItem*>& items);
    template <class T, class... A> friend T* engine::create(A&&...);

private:
    MenuItem* itemAt(const Vec2& world) const;
    bool holds(const MenuItem* item) const;

    MenuItem* pressed_ = nullptr;
    bool enabled_ = true;
};

}  // namespace engine
