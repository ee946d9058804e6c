/*
 * Builds a menu from its items and turns touches into item presses. One swallowing touch listener
 * does the work: a touch's beginning stores the item in pressed_, moves update its selected look,
 * and the end or a cancel clears it. Since the item may leave the menu meanwhile, holds() is asked
 * before pressed_ is used again.
 */
#include "platform/input/Menu.h"

#include <algorithm>
#include <utility>

#include "platform/input/MenuItem.h"
#include "platform/input/TouchListener.h"

namespace engine {

namespace {

// One callback shared by all menus, made at first use; the empty default lets menus work before
// setPointerPresses() is called.
Menu::PointerPresses& pointerPresses()
{
    static Menu::PointerPresses pressed = [](MenuItem*) {};
    return pressed;
}

}  // namespace

void Menu::setPointerPresses(PointerPresses pressed)
{
    pointerPresses() = std::move(pressed);
}

Menu* Menu::create(const std::vector<MenuItem*>& items)
{
    return engine::create<Menu>(items);
}

bool Menu::init(const std::vector<MenuItem*>& items)
{
    setAnchor({0.0f, 0.0f});
    for (MenuItem* item : items) {
        addItem(item);
    }
    TouchListener* touches = TouchListener::create();
    touches->setSwallows(true);
    touches->onBegan = [this](const Touch& touch) {
        pressed_ = enabled_ && isShown() ? itemAt(touch.location) : nullptr;
        // Returning false leaves the touch unclaimed.
        if (pressed_ == nullptr) {
            return false;
        }
        pressed_->setSelected(true);
        return true;
    };
    touches->onMoved = [this](const Touch& touch) {
        if (holds(pressed_)) {
            pressed_->setSelected(itemAt(touch.location) == pressed_);
        }
    };
    touches->onEnded = [this](const Touch& touch) {
        MenuItem* item = pressed_;
        // Cleared before the callbacks run, so nothing of the menu has to be written after
        // activate().
        pressed_ = nullptr;
        if (holds(item)) {
            item->setSelected(false);
            // Asked anew at the end: a touch that slid off, or an item disabled or hidden
            // meanwhile, activates nothing.
            if (itemAt(touch.location) == item) {
                pointerPresses()(item);
                item->activate();
            }
        }
    };
    touches->onCancelled = [this](const Touch&) {
        if (holds(pressed_)) {
            pressed_->setSelected(false);
        }
        pressed_ = nullptr;
    };
    addListener(touches);
    return Node::init();
}

void Menu::addItem(MenuItem* item)
{
    addChild(item);
}

// The pressed item may have been removed from the menu since the touch began.
bool Menu::holds(const MenuItem* item) const
{
    const auto& items = children();
    // Only compares addresses, so an item already gone is not dereferenced.
    return item != nullptr && std::find(items.begin(), items.end(), item) != items.end();
}

// The topmost enabled, visible item under a point.
MenuItem* Menu::itemAt(const Vec2& world) const
{
    const auto& items = children();
    // Later children lie on top, so the search runs backwards; children that are not menu items
    // are passed over.
    for (auto it = items.rbegin(); it != items.rend(); ++it) {
        auto* item = dynamic_cast<MenuItem*>(*it);
        if (item != nullptr && item->isEnabled() && item->isVisible() && item->hitTest(world)) {
            return item;
        }
    }
    return nullptr;
}

}  // namespace engine
