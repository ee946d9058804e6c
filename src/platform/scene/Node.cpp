/*
 * Keeps the scene tree and derives transforms, tints and draw order from it. A node holds a
 * reference to its children but only a plain pointer to its parent; world transforms and
 * visibility are worked out afresh by following those parent pointers. Updates, actions and
 * listeners live outside the node, in the scheduler and the listener registry, so both cleanup()
 * and the destructor have to clear them there. Entering, leaving and the end of a transition
 * travel down the tree through forEachChild().
 */
#include "platform/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/base/Canvas.h"
#include "platform/scene/ListenerRegistry.h"
#include "platform/scene/NodeServices.h"
#include "platform/scene/Scheduler.h"

namespace engine {

Node* Node::create()
{
    return engine::create<Node>();
}

bool Node::init()
{
    return true;
}

Node::~Node()
{
    for (Node* child : children_) {
        // A child retained elsewhere outlives this node, so its parent pointer is cleared before
        // the reference is dropped.
        child->parent_ = nullptr;
        child->release();
    }
    NodeServices::scheduler().forget(this);
    NodeServices::listeners().removeAll(this);
}

// ---------------------------------------------------------------- tree

void Node::addChild(Node* child)
{
    addChild(child, child->zOrder_);
}

void Node::addChild(Node* child, int zOrder)
{
    // A child that already has a parent stays where it is; it has to be removed there before it
    // can be added here.
    if (child == nullptr || child->parent_ != nullptr) {
        return;
    }
    child->retain();
    child->zOrder_ = zOrder;
    child->parent_ = this;
    insertChild(child);
    if (running_) {
        child->onEnter();
    }
    // A child added while its scene still fades in gets the callback with the rest
    // of the tree when the fade ends, not also now.
    if (entryDone_) {
        child->onEntryTransitionDone();
    }
}

void Node::addChild(Node* child, int zOrder, int tag)
{
    if (child != nullptr) {
        child->tag_ = tag;
    }
    addChild(child, zOrder);
}

void Node::addChild(Node* child, int zOrder, const std::string& name)
{
    if (child != nullptr) {
        child->name_ = name;
    }
    addChild(child, zOrder);
}

// Children stay sorted by z-order; a newcomer goes after every child of the same
// z-order, which is what keeps ties in insertion order.
void Node::insertChild(Node* child)
{
    // upper_bound finds the first sibling with a greater z-order: among 0, 0, 5 a new 0 goes to
    // index 2, before the 5.
    const auto at = std::upper_bound(children_.begin(), children_.end(), child->zOrder_,
                                     [](int z, const Node* other) { return z < other->zOrder_; });
    children_.insert(at, child);
}

void Node::setZOrder(int zOrder)
{
    // The node is taken out before it is inserted again, because the search in insertChild() needs
    // the other siblings sorted. It lands behind siblings of equal z-order, even when the value
    // has not changed.
    zOrder_ = zOrder;
    if (parent_ != nullptr) {
        auto& siblings = parent_->children_;
        siblings.erase(std::find(siblings.begin(), siblings.end(), this));
        parent_->insertChild(this);
    }
}

void Node::removeFromParent()
{
    if (parent_ != nullptr) {
        parent_->removeChild(this);
    }
}

void Node::removeChild(Node* child)
{
    const auto it = std::find(children_.begin(), children_.end(), child);
    if (it == children_.end()) {
        return;
    }
    // The child leaves the list first, so its exit hook no longer finds it among the children,
    // though parent() still works there. The release comes last because it may delete the child.
    children_.erase(it);
    if (child->running_) {
        child->onExit();
    }
    child->cleanup();
    child->parent_ = nullptr;
    child->release();
}

void Node::removeAllChildren()
{
    // Looks at the list afresh on each pass, so an exit hook that removes siblings does no harm.
    while (!children_.empty()) {
        removeChild(children_.back());
    }
}

void Node::cleanup()
{
    stopAllActions();
    stopUpdates();
    NodeServices::listeners().removeAll(this);
    // Descendants stay attached but lose their registrations too; a retained subtree added again
    // comes back without its updates, actions and listeners.
    for (Node* child : children_) {
        child->cleanup();
    }
}

Node* Node::findChild(const std::string& name) const
{
    const auto it = std::find_if(children_.begin(), children_.end(), [&](const Node* c) { return c->name_ == name; });
    return it == children_.end() ? nullptr : *it;
}

Node* Node::findChildByTag(int tag) const
{
    const auto it = std::find_if(children_.begin(), children_.end(), [&](const Node* c) { return c->tag_ == tag; });
    return it == children_.end() ? nullptr : *it;
}

// ---------------------------------------------------------------- geometry

Transform Node::localTransform() const
{
    const float radians = rotation_ * std::numbers::pi_v<float> / 180.0f;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    const Size size = contentSize();
    const Vec2 pivot{anchor_.x * size.width, anchor_.y * size.height};
    // translate(position) × rotate(clockwise) × scale × translate(−pivot)
    Transform t;
    // At 90 degrees and scale 1 this gives a = 0, b = -1, so the local point (1, 0) turns to (0,
    // -1): clockwise with y up.
    t.a = cosine * scaleX_;
    t.b = -sine * scaleX_;
    t.c = sine * scaleY_;
    t.d = cosine * scaleY_;
    // Shifts the result so that the pivot lands on the position. Position (100, 50), size 40 × 20,
    // centre anchor, scale 2, no rotation: the pivot is (20, 10) and the origin goes to (60, 30).
    t.tx = position_.x - (t.a * pivot.x + t.c * pivot.y);
    t.ty = position_.y - (t.b * pivot.x + t.d * pivot.y);
    return t;
}

Transform Node::worldTransform() const
{
    const Transform local = localTransform();
    return parent_ == nullptr ? local : parent_->worldTransform() * local;
}

Vec2 Node::toWorld(const Vec2& local) const
{
    return worldTransform().apply(local);
}

Vec2 Node::toLocal(const Vec2& world) const
{
    return worldTransform().inverse().apply(world);
}

Rect Node::boundsInParent() const
{
    return boundsUnder(localTransform());
}

Rect Node::boundsInWorld() const
{
    return boundsUnder(worldTransform());
}

Rect Node::boundsUnder(const Transform& t) const
{
    const Size size = contentSize();
    // Under rotation any corner can be the outermost, so all four are compared. A 40 × 20 node
    // turned 90 degrees about its origin gives the box (0, -40, 20, 40).
    const Vec2 corners[] = {t.apply({0, 0}), t.apply({size.width, 0}), t.apply({0, size.height}),
                            t.apply({size.width, size.height})};
    Vec2 low = corners[0];
    Vec2 high = corners[0];
    for (const Vec2& p : corners) {
        low = {std::min(low.x, p.x), std::min(low.y, p.y)};
        high = {std::max(high.x, p.x), std::max(high.y, p.y)};
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

bool Node::isShown() const
{
    for (const Node* node = this; node != nullptr; node = node->parent_) {
        if (!node->visible_) {
            return false;
        }
    }
    return true;
}

bool Node::hitTest(const Vec2& world) const
{
    const Size size = contentSize();
    // Testing in local coordinates means a rotated node is hit on its turned rectangle, not on the
    // larger box around it.
    return Rect(0, 0, size.width, size.height).contains(toLocal(world));
}

// ---------------------------------------------------------------- updates and actions

void Node::startUpdates()
{
    NodeServices::scheduler().startUpdates(this);
}

void Node::stopUpdates()
{
    NodeServices::scheduler().stopUpdates(this);
}

void Node::update(float)
{
}

Action* Node::run(Action* action)
{
    if (action != nullptr) {
        NodeServices::scheduler().run(this, action);
    }
    return action;
}

void Node::stopAction(Action* action)
{
    NodeServices::scheduler().stop(action);
}

void Node::stopActionsByTag(int tag)
{
    NodeServices::scheduler().stopByTag(this, tag);
}

void Node::stopAllActions()
{
    NodeServices::scheduler().stopAll(this);
}

Action* Node::findAction(int tag) const
{
    return NodeServices::scheduler().find(this, tag);
}

int Node::runningActionCount() const
{
    return NodeServices::scheduler().count(this);
}

void Node::addListener(EventListener* listener)
{
    if (listener != nullptr) {
        NodeServices::listeners().add(listener, this);
    }
}

// ---------------------------------------------------------------- lifecycle

void Node::onEnter()
{
    running_ = true;
    forEachChild([](Node& child) { child.onEnter(); });
}

void Node::onExit()
{
    running_ = false;
    // Reset so that the transition hook runs again after the node next enters.
    entryDone_ = false;
    forEachChild([](Node& child) { child.onExit(); });
}

void Node::onEntryTransitionDone()
{
    entryDone_ = true;
    forEachChild([](Node& child) {
        // A child that was removed and added again by a sibling's hook already got the call from
        // addChild(); the flag prevents a second one.
        if (!child.entryDone_) {
            child.onEntryTransitionDone();
        }
    });
}

// A hook may add or remove children, its siblings included: the loop runs over the
// children as they were, keeps each alive meanwhile, and skips one that has left.
template <class Hook>
void Node::forEachChild(Hook hook)
{
    // Every child is retained before the first hook runs, since any hook could drop the last other
    // reference to a later one.
    const std::vector<Node*> children = children_;
    for (Node* child : children) {
        child->retain();
    }
    for (Node* child : children) {
        if (child->parent_ == this) {
            hook(*child);
        }
    }
    for (Node* child : children) {
        child->release();
    }
}

// ---------------------------------------------------------------- drawing

Rgba Node::tintFor(const Rgba& parentTint) const
{
    return Rgba(color_, opacity_).tintedBy(parentTint);
}

Rgba Node::tintForChildren(const Rgba& ownTint) const
{
    // White and 255 leave a child's own look unchanged: under a parent of opacity 128 without
    // cascading, a child of 255 still draws opaque.
    const Rgb color = cascadeColor_ ? ownTint.rgb() : Rgb::White;
    return {color, cascadeOpacity_ ? ownTint.a : std::uint8_t{255}};
}

void Node::visit(Canvas& canvas, const Transform& parentWorld, const Rgba& parentTint)
{
    // Returning here hides the whole subtree, whatever the children's own flags say.
    if (!visible_) {
        return;
    }
    const Transform world = parentWorld * localTransform();
    const Rgba tint = tintFor(parentTint);
    const Rgba childTint = tintForChildren(tint);
    auto child = children_.begin();
    // Sorting puts the negative z-orders first, so one iterator serves both loops, with the node's
    // own content drawn between them. It points into the live list, so drawing must not add,
    // remove or reorder this node's children.
    for (; child != children_.end() && (*child)->zOrder_ < 0; ++child) {
        (*child)->visit(canvas, world, childTint);
    }
    draw(canvas, world, tint);
    for (; child != children_.end(); ++child) {
        (*child)->visit(canvas, world, childTint);
    }
}

void Node::draw(Canvas&, const Transform&, const Rgba&)
{
}

}  // namespace engine
