#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/base/BlendFunc.h"
#include "platform/scene/FrameReleasePool.h"
#include "platform/base/Rect.h"
#include "platform/base/Rgb.h"
#include "platform/base/Rgba.h"
#include "platform/base/Size.h"
#include "platform/base/Transform.h"
#include "platform/base/Vec2.h"

namespace engine {

class Action;
class Canvas;
class EventListener;

// One element of the scene tree. Everything on screen is a Node or derives from one.
//
// Coordinates: design units, origin at the parent's lower-left corner, y up. The
// node's position is where its anchor point sits in the parent; the anchor is a
// fraction of the content size ((0.5, 0.5) = centre, the default; layers use
// (0, 0)). Local transform = translate(position) × rotate(clockwise degrees) ×
// scale × translate(−anchor × content size); world = parent world × local.
//
// Children: a parent owns (retains) its children and releases them when they are
// removed or when it dies. Children draw after their parent, in ascending z-order;
// equal z-orders keep the order in which they were added. Negative z-orders draw
// below the parent itself.
//
// Running: a node is "running" while it is in the tree of a running scene (between
// onEnter and onExit). Only running nodes get update(), advance their actions and
// receive events.
class Node : public RefCounted {
public:
    static constexpr int NoTag = -1;

    static Node* create();
    virtual bool init();

    // ---- tree
    void addChild(Node* child);
    void addChild(Node* child, int zOrder);
    void addChild(Node* child, int zOrder, int tag);
    void addChild(Node* child, int zOrder, const std::string& name);
    // Detaches this node from its parent and cleans up the whole subtree: its actions,
    // updates and listeners stop for good. The parent's reference goes with it, so a
    // node nobody else retained dies here.
    void removeFromParent();
    void removeChild(Node* child);
    void removeAllChildren();
    Node* parent() const { return parent_; }
    const std::vector<Node*>& children() const { return children_; }

    // Lookup among direct children only (not grandchildren); the first match in
    // drawing order, or null.
    Node* findChild(const std::string& name) const;
    Node* findChildByTag(int tag) const;
    template <class T> T* findChild(const std::string& name) const { return dynamic_cast<T*>(findChild(name)); }
    template <class T> T* findChildByTag(int tag) const { return dynamic_cast<T*>(findChildByTag(tag)); }

    // ---- identity
    void setName(const std::string& name) { name_ = name; }
    const std::string& name() const { return name_; }
    void setTag(int tag) { tag_ = tag; }
    int tag() const { return tag_; }
    void setZOrder(int zOrder);
    int zOrder() const { return zOrder_; }

    // ---- geometry (design units)
    void setPosition(const Vec2& position) { position_ = position; }
    void setPosition(float x, float y) { position_ = {x, y}; }
    const Vec2& position() const { return position_; }
    void setAnchor(const Vec2& anchor) { anchor_ = anchor; }
    const Vec2& anchor() const { return anchor_; }
    virtual void setContentSize(const Size& size) { contentSize_ = size; }
    // Virtual so that a label can measure its text on demand.
    virtual Size contentSize() const { return contentSize_; }
    void setScale(float scale) { scaleX_ = scaleY_ = scale; }
    void setScale(float x, float y) { scaleX_ = x; scaleY_ = y; }
    void setScaleX(float x) { scaleX_ = x; }
    void setScaleY(float y) { scaleY_ = y; }
    float scaleX() const { return scaleX_; }
    float scaleY() const { return scaleY_; }
    // Degrees, clockwise.
    void setRotation(float degrees) { rotation_ = degrees; }
    float rotation() const { return rotation_; }

    Transform localTransform() const;
    Transform worldTransform() const;
    Vec2 toWorld(const Vec2& local) const;
    Vec2 toLocal(const Vec2& world) const;
    // The content rectangle (0, 0, width, height) as an axis-aligned box in the
    // parent's coordinates.
    Rect boundsInParent() const;
    // The same box in world (design) coordinates.
    Rect boundsInWorld() const;
    // Whether a point in world (design) coordinates lies on the content rectangle.
    bool hitTest(const Vec2& world) const;

    // ---- look
    // The tint multiplies the node's own pixels (white = unchanged).
    void setColor(const Rgb& color) { color_ = color; }
    const Rgb& color() const { return color_; }
    void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
    std::uint8_t opacity() const { return opacity_; }
    // Off by default: a parent's opacity or colour reaches its children only when
    // this is on (then the children draw with parent × own).
    void setCascadeOpacity(bool on) { cascadeOpacity_ = on; }
    void setCascadeColor(bool on) { cascadeColor_ = on; }
    bool cascadesOpacity() const { return cascadeOpacity_; }
    bool cascadesColor() const { return cascadeColor_; }
    void setVisible(bool visible) { visible_ = visible; }
    bool isVisible() const { return visible_; }
    // Visible, and so is every ancestor.
    bool isShown() const;
    void setBlend(const BlendFunc& blend) { blend_ = blend; }
    const BlendFunc& blend() const { return blend_; }

    // ---- keyboard focus
    // A modal node (a dialog) keeps the keyboard focus among its own buttons while it
    // shows; the topmost one wins (FocusNavigator).
    void setModal(bool modal) { modal_ = modal; }
    bool isModal() const { return modal_; }
    // The focus stops at the first and last of this node's buttons instead of going
    // round (a question, where going round would land on the other answer unseen).
    void setFocusWraps(bool wraps) { focusWraps_ = wraps; }
    bool focusWraps() const { return focusWraps_; }

    // ---- per-frame update
    // After startUpdates(), update(seconds) runs once per frame while the node is
    // running and the director is not paused. Nodes update in the order in which they
    // called startUpdates(); all updates of a frame run before its actions advance.
    void startUpdates();
    void stopUpdates();
    virtual void update(float seconds);

    // ---- actions (advanced on the frame clock after the updates, in the order run)
    // The node retains the action until it is done or stopped. An action runs on one
    // node at a time.
    Action* run(Action* action);
    void stopAction(Action* action);
    void stopActionsByTag(int tag);
    void stopAllActions();
    Action* findAction(int tag) const;
    int runningActionCount() const;

    // ---- events
    // The node owns the listener: it fires only while the node is running, and is
    // dropped when the node is removed from its parent or dies (a removed node's
    // listeners never fire).
    void addListener(EventListener* listener);

    // ---- lifecycle hooks (call the base when overriding)
    virtual void onEnter();
    virtual void onExit();
    // After a scene's entry transition has finished (at once without transition).
    virtual void onEntryTransitionDone();
    bool isRunning() const { return running_; }

    // ---- drawing
    // Draws this node and its children; overridden by nodes that clip.
    virtual void visit(Canvas& canvas, const Transform& parentWorld, const Rgba& parentTint);
    // Draws only this node's own content; `world` maps content coordinates to design
    // coordinates, `tint` is colour and opacity after cascading.
    virtual void draw(Canvas& canvas, const Transform& world, const Rgba& tint);

protected:
    Node() = default;
    ~Node() override;

private:
    void insertChild(Node* child);
    Rect boundsUnder(const Transform& t) const;
    Rgba tintFor(const Rgba& parentTint) const;
    Rgba tintForChildren(const Rgba& ownTint) const;
    void cleanup();
    template <class Hook> void forEachChild(Hook hook);

    Node* parent_ = nullptr;
    std::vector<Node*> children_;
    std::string name_;
    int tag_ = NoTag;
    int zOrder_ = 0;
    Vec2 position_;
    Vec2 anchor_{0.5f, 0.5f};
    Size contentSize_;
    float scaleX_ = 1.0f;
    float scaleY_ = 1.0f;
    float rotation_ = 0.0f;
    Rgb color_;
    std::uint8_t opacity_ = 255;
    bool cascadeOpacity_ = false;
    bool cascadeColor_ = false;
    bool visible_ = true;
    bool running_ = false;
    bool modal_ = false;
    bool focusWraps_ = true;
    bool entryDone_ = false;  // onEntryTransitionDone ran since the node last entered
    BlendFunc blend_ = BlendFunc::Normal;

    template <class T, class... A> friend T* create(A&&...);
};

}  // namespace engine
