/*
 * Works out which buttons the keys can reach and turns key events into focus moves and presses.
 * Queries start at activeScope(), walk that tree in drawing order and sort the buttons found into
 * rows; the layout is not kept between calls, so it follows buttons that appear, vanish or move.
 * What is kept is the held button, one remembered button per layer, the keys taken and the press
 * in progress. keyDown() settles the focus before it moves or presses, and keyUp() completes a
 * press only if its button can still take the focus.
 */
#include "platform/input/FocusNavigator.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <utility>

#include "platform/input/FocusRing.h"
#include "platform/input/Menu.h"
#include "platform/input/MenuItem.h"
#include "platform/scene/Scene.h"

namespace engine {

namespace {

struct Placed {
    MenuItem* item;
    Rect box;  // design coordinates
    float centreX() const { return box.x + box.width / 2.0f; }
    float centreY() const { return box.y + box.height / 2.0f; }
};

using Rows = std::vector<std::vector<Placed>>;

// Works on edges, then turns them back into sizes: {0, 0, 10, 10} and {5, -4, 10, 6} give {0, -4,
// 15, 14}.
Rect unite(const Rect& a, const Rect& b)
{
    const float x = std::min(a.x, b.x);
    const float y = std::min(a.y, b.y);
    return {x, y, std::max(a.right(), b.right()) - x, std::max(a.top(), b.top()) - y};
}

// What a button shows: its own box and every shown part of it, so an icon's
// caption under the picture lies inside the outline too.
Rect shownBox(const Node& node)
{
    Rect box = node.boundsInWorld();
    for (const Node* child : node.children()) {
        // A child without a size is skipped with all its children, so its bare position cannot
        // stretch the outline.
        if (child->isVisible() && !child->contentSize().empty()) {
            box = unite(box, shownBox(*child));
        }
    }
    return box;
}

bool focusable(const MenuItem& item)
{
    // Only the direct parent is asked; an item that does not sit in a Menu is judged by its own
    // state alone.
    const auto* menu = dynamic_cast<const Menu*>(item.parent());
    return item.isEnabled() && item.isRunning() && item.isShown() && (menu == nullptr || menu->isEnabled());
}

// Depth first in drawing order: children below zero, the node, the rest.
template <class Visit>
void inDrawingOrder(const Node& node, const Visit& visit)
{
    // The split relies on the children being sorted by zOrder: the first loop stops at the first
    // one that is not negative.
    const auto& children = node.children();
    auto child = children.begin();
    for (; child != children.end() && (*child)->zOrder() < 0; ++child) {
        inDrawingOrder(**child, visit);
    }
    if (!visit(node)) {
        return;
    }
    for (; child != children.end(); ++child) {
        inDrawingOrder(**child, visit);
    }
}

// The shown modal nodes of the running scene, the topmost last.
std::vector<const Node*> shownModals(const Node& root)
{
    std::vector<const Node*> modals;
    inDrawingOrder(root, [&](const Node& node) {
        if (!node.isVisible()) {
            return false;
        }
        if (node.isModal() && node.isRunning()) {
            modals.push_back(&node);
        }
        return true;
    });
    return modals;
}

std::vector<Placed> collect(const Node& scope)
{
    std::vector<Placed> found;
    inDrawingOrder(scope, [&](const Node& node) {
        if (!node.isVisible()) {
            return false;
        }
        // The walk turns back at an item whether or not it is focusable, so an item nested under
        // another is not offered separately. The const_cast is needed because the focus later
        // selects and activates the item.
        if (auto* item = dynamic_cast<MenuItem*>(const_cast<Node*>(&node))) {
            if (focusable(*item)) {
                found.push_back({item, item->boundsInWorld()});
            }
            return false;
        }
        return true;
    });
    return found;
}

bool shareRow(const Placed& a, const Placed& b)
{
    // Boxes that lie apart give a negative overlap and never share. Heights 100 and 40 at y 0 and
    // 70 overlap by 100 - 70 = 30, more than half of 40, so they do.
    const float overlap = std::min(a.box.top(), b.box.top()) - std::max(a.box.y, b.box.y);
    return overlap > 0.5f * std::min(a.box.height, b.box.height);
}

Rows arrange(std::vector<Placed> placed)
{
    // Y grows upwards, so the highest centre comes first. Equal centres keep their drawing order
    // because the sort is stable.
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
        return a.centreY() > b.centreY();
    });
    Rows rows;
    for (const Placed& p : placed) {
        // Compares with the first button of the row, not the latest, so a staircase does not melt
        // into one row. With height 40 at y 100, 85 and 70, the second overlaps the first by 25
        // and joins it; the third overlaps the first by only 10 and opens a new row.
        if (rows.empty() || !shareRow(rows.back().front(), p)) {
            rows.emplace_back();
        }
        rows.back().push_back(p);
    }
    for (auto& row : rows) {
        std::stable_sort(row.begin(), row.end(), [](const Placed& a, const Placed& b) {
            return a.centreX() < b.centreX();
        });
    }
    return rows;
}

std::vector<MenuItem*> flatten(const Rows& rows)
{
    std::vector<MenuItem*> items;
    for (const auto& row : rows) {
        for (const Placed& p : row) {
            items.push_back(p.item);
        }
    }
    return items;
}

bool contains(const std::vector<MenuItem*>& items, const MenuItem* item)
{
    // Compares addresses without dereferencing them, and null is never contained.
    return item != nullptr && std::find(items.begin(), items.end(), item) != items.end();
}

bool isNavigationKey(Key key)
{
    return key == Key::Left || key == Key::Right || key == Key::Up || key == Key::Down || key == Key::Enter ||
           key == Key::Space;
}

// Whose buttons take the focus: the topmost shown modal node, else the scene
// unless it plays by keys (null then).
const Node* scopeOf(const Scene& scene)
{
    const std::vector<const Node*> modals = shownModals(scene);
    if (!modals.empty()) {
        return modals.back();
    }
    return scene.keysForPlay() ? nullptr : &scene;
}

Rows rowsOf(const Node* scope)
{
    return scope != nullptr ? arrange(collect(*scope)) : Rows{};
}

}  // namespace

FocusNavigator::FocusNavigator(LayerSource layers) : layers_(std::move(layers)) {}

// A modal of the director's overlay (an interstitial card) lies above the whole
// scene, its dialogs included.
const Node* FocusNavigator::activeScope() const
{
    const Layers layers = layers_();
    const std::vector<const Node*> above = shownModals(layers.overlay);
    if (!above.empty()) {
        return above.back();
    }
    return layers.scene != nullptr ? scopeOf(*layers.scene) : nullptr;
}

std::vector<MenuItem*> FocusNavigator::order() const
{
    return flatten(rowsOf(activeScope()));
}

bool FocusNavigator::drivesMenus() const
{
    const Node* scope = activeScope();
    // A modal counts even without a button to focus, while a scene needs at least one.
    return scope != nullptr && (scope->isModal() || !order().empty());
}

MenuItem* FocusNavigator::focused() const
{
    // Tries the held button, then the one remembered for this scope, then the marked one, then the
    // first in screen order. The result is not stored, so drawing or asking leaves the state
    // alone; resolve() stores it.
    const std::vector<MenuItem*> items = order();
    if (contains(items, focused_.get())) {
        return focused_.get();
    }
    const Node* scope = activeScope();
    for (const auto& [owner, item] : remembered_) {
        if (owner == scope && contains(items, item.get())) {
            return item.get();
        }
    }
    const auto first = std::find_if(items.begin(), items.end(), [](const MenuItem* item) { return item->isFirstFocus(); });
    if (first != items.end()) {
        return *first;
    }
    return items.empty() ? nullptr : items.front();
}

MenuItem* FocusNavigator::resolve(const std::vector<MenuItem*>& items)
{
    // Makes the answer of focused() the held button, which move() needs because it steps from
    // focused_ itself.
    MenuItem* const item = focused();
    if (contains(items, item)) {
        focus(item);
    }
    return item;
}

void FocusNavigator::focus(MenuItem* item)
{
    focused_ = Retained<MenuItem>(item);
    const Node* scope = activeScope();
    const Layers layers = layers_();
    const Scene* scene = layers.scene;
    std::vector<const Node*> live = scene != nullptr ? shownModals(*scene) : std::vector<const Node*>{};
    const std::vector<const Node*> above = shownModals(layers.overlay);
    live.insert(live.end(), above.begin(), above.end());
    live.push_back(scene);
    // Removing the scope's own entry keeps at most one per scope. Entries of layers no longer
    // shown go too, since a new node could get the same address and inherit a stranger's focus.
    std::erase_if(remembered_, [&](const auto& entry) {
        return entry.first == scope || std::find(live.begin(), live.end(), entry.first) == live.end();
    });
    remembered_.emplace_back(scope, Retained<MenuItem>(item));
}

void FocusNavigator::handOver(const MenuItem* from, MenuItem* to)
{
    // Does nothing when the focus is elsewhere. The new button is not checked here; if it cannot
    // take the focus, focused() falls back to another choice.
    if (focused_.get() == from) {
        focus(to);
    }
}

void FocusNavigator::forgetOtherScenes()
{
    const Scene* scene = layers_().scene;
    // The keys in taken_ survive the change, so the release of a key taken on the old scene is
    // still kept from the listeners.
    if (scene != scene_) {
        scene_ = scene;
        focused_ = {};
        remembered_.clear();
        press_.reset();
    }
}

bool FocusNavigator::keyDown(Key key)
{
    forgetOtherScenes();
    const Rows rows = rowsOf(activeScope());
    const std::vector<MenuItem*> items = flatten(rows);
    // Keys without a code of ours (Shift, F5) are nobody's shortcut.
    const auto shortcut = std::find_if(items.begin(), items.end(), [key](const MenuItem* item) {
        return item->hasShortcut(key);
    });
    if (items.empty() || (shortcut == items.end() && !isNavigationKey(key))) {
        return false;
    }
    // Noted so that keyUp() also takes the release. A press still held by another key is then
    // dropped without activating, as only one can be pending.
    taken_.push_back(key);
    releasePress();
    MenuItem* const current = resolve(items);
    if (shortcut != items.end()) {
        shown_ = true;
        // The focus stays on its current button; only the press goes to the shortcut's button.
        press(key, *shortcut);
        return true;
    }
    // With a single button the arrows have nowhere to go: they show the focus and
    // pass on, so a list on the screen scrolls with them.
    if (items.size() == 1 && key != Key::Enter && key != Key::Space) {
        shown_ = true;
        // The press passes on, so the release must as well.
        taken_.pop_back();
        return false;
    }
    const bool pressKey = key == Key::Enter || key == Key::Space;
    if (!shown_) {
        shown_ = true;
        if (pressKey && pressesAtOnce(*current, items.size())) {
            press(key, current);
        }
        return true;
    }
    if (pressKey) {
        press(key, current);
        return true;
    }
    move(key, items);
    return true;
}

// Where the choice is plain (the title's start, a box's lone OK), a player who
// presses Enter means it: showing the focus first would only ask for a second press.
bool FocusNavigator::pressesAtOnce(const MenuItem& item, const std::size_t count) const
{
    const Node* scope = activeScope();
    return item.isDefaultButton() || (count == 1 && scope != nullptr && scope->isModal());
}

void FocusNavigator::press(const Key key, MenuItem* item)
{
    // Holding the item keeps it alive until the key comes up, even if it leaves the screen
    // meanwhile.
    press_ = Press{key, Retained<MenuItem>(item)};
    item->setSelected(true);
}

void FocusNavigator::pressedByPointer(MenuItem* item)
{
    forgetOtherScenes();
    // A button outside the active scope does not take the focus.
    if (contains(order(), item)) {
        focus(item);
    }
}

void FocusNavigator::move(Key key, const std::vector<MenuItem*>& items)
{
    // Expects resolve() to have run, so that focused_ is among the items, which are these same
    // rows laid end to end.
    const Rows rows = rowsOf(activeScope());
    const auto at = std::find(items.begin(), items.end(), focused_.get());
    const int index = static_cast<int>(at - items.begin());
    const int count = static_cast<int>(items.size());
    const bool vertical = key == Key::Up || key == Key::Down;
    const bool forward = key == Key::Right || key == Key::Down;
    const Node* scope = activeScope();
    const bool wraps = scope == nullptr || scope->focusWraps();
    if (!vertical || rows.size() < 2) {
        const int next = index + (forward ? 1 : -1);
        if (!wraps && (next < 0 || next >= count)) {
            return;
        }
        // The next index lies between -1 and count, so adding count once is enough: Left from the
        // first of three gives (-1 + 3) % 3 = 2, the last.
        focus(items[static_cast<std::size_t>((next + count) % count)]);
        return;
    }
    int row = 0;
    float x = 0.0f;
    for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
        for (const Placed& p : rows[static_cast<std::size_t>(r)]) {
            if (p.item == focused_.get()) {
                row = r;
                x = p.centreX();
            }
        }
    }
    const int rowCount = static_cast<int>(rows.size());
    // Row 0 is the top one, so Down adds one.
    const int nextRow = row + (forward ? 1 : -1);
    if (!wraps && (nextRow < 0 || nextRow >= rowCount)) {
        return;
    }
    const auto& target = rows[static_cast<std::size_t>((nextRow + rowCount) % rowCount)];
    // From a centre at 300, a row with centres 100, 260 and 420 yields the second, 40 away. On a
    // tie the left one wins, as min_element keeps the first.
    const auto nearest = std::min_element(target.begin(), target.end(), [x](const Placed& a, const Placed& b) {
        return std::abs(a.centreX() - x) < std::abs(b.centreX() - x);
    });
    focus(nearest->item);
}

bool FocusNavigator::keyUp(Key key)
{
    const auto taken = std::find(taken_.begin(), taken_.end(), key);
    if (taken == taken_.end()) {
        return false;
    }
    taken_.erase(taken);
    // A key that only moved or showed the focus, or whose press was dropped, ends here: taken, but
    // with nothing to activate.
    if (!press_ || press_->key != key) {
        return true;
    }
    // The copy keeps the button alive through activate(), and clearing press_ first means that
    // whatever the action sets off finds no press pending.
    const Retained<MenuItem> item = press_->item;
    press_.reset();
    if (contains(order(), item.get())) {
        item.get()->setSelected(false);
        item.get()->activate();
    }
    return true;
}

// Ends the press without activating. The key stays in taken_, so its release is still taken.
void FocusNavigator::releasePress()
{
    if (press_ && contains(order(), press_->item.get())) {
        press_->item.get()->setSelected(false);
    }
    press_.reset();
}

void FocusNavigator::pointerUsed()
{
    releasePress();
    // The held button is kept, so the next key shows the focus where it was.
    shown_ = false;
}

void FocusNavigator::draw(Canvas& canvas, const long frame) const
{
    if (!shown_) {
        return;
    }
    // Asked afresh on every draw, so the outline follows a button that moves or gives way to
    // another.
    if (const MenuItem* item = focused()) {
        FocusRing::draw(canvas, shownBox(*item), frame);
    }
}

void FocusNavigator::reset()
{
    // The layers stay the director's; everything else starts over.
    FocusNavigator fresh{layers_};
    *this = std::move(fresh);
}

}  // namespace engine
