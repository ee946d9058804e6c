#include "EngineFixture.h"
#include "platform/scene/NodeServices.h"

using namespace engine;

namespace {

class NodeTest : public EngineFixture {};

TEST_F(NodeTest, NamesAndTagsFindDirectChildrenOnly)
{
    Node* child = Node::create();
    Node* grandchild = Node::create();
    scene->addChild(child, 0, "child");
    child->setTag(1);
    child->addChild(grandchild, 0, "grandchild");
    grandchild->setTag(2);
    EXPECT_EQ(scene->findChild("child"), child);
    EXPECT_EQ(scene->findChildByTag(1), child);
    EXPECT_EQ(scene->findChild("grandchild"), nullptr);
    EXPECT_EQ(scene->findChildByTag(2), nullptr);
    EXPECT_EQ(child->findChild("grandchild"), grandchild);
    // The name matches, but the node is a plain Node, so the typed lookup gives null instead of a
    // wrongly cast pointer.
    EXPECT_EQ(child->findChild<Sprite>("grandchild"), nullptr);
}

TEST_F(NodeTest, ChildrenSortByZOrderAndTiesKeepInsertionOrder)
{
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    Node* d = Node::create();
    scene->addChild(a, 1);
    scene->addChild(b, 0);
    scene->addChild(c, 1);
    scene->addChild(d, -1);
    // Sorted by z the order is -1, 0, 1, 1; a stands before c because it was added first.
    EXPECT_EQ(scene->children(), (std::vector<Node*>{d, b, a, c}));
    a->setZOrder(1);  // set again: goes after its equals
    EXPECT_EQ(scene->children(), (std::vector<Node*>{d, b, c, a}));
}

TEST_F(NodeTest, AFreshNodeDiesAtTheEndOfTheFrameUnlessSomethingKeptIt)
{
    bool keptDied = false;
    bool droppedDied = false;
    scene->addChild(ProbeNode::create([&] { keptDied = true; }));
    ProbeNode::create([&] { droppedDied = true; });
    EXPECT_FALSE(droppedDied);
    runner.step();
    EXPECT_TRUE(droppedDied);
    EXPECT_FALSE(keptDied);
    // The scene held the last reference, so the node dies within this call and no further step is
    // needed.
    scene->removeAllChildren();
    EXPECT_TRUE(keptDied);
}

TEST_F(NodeTest, UpdatesRunWithTheElapsedSecondsOnlyWhileInTheRunningScene)
{
    ProbeNode* inside = ProbeNode::create();
    ProbeNode* outside = ProbeNode::create();
    // Outside any tree nothing else would keep this node past the first step, and its counter is
    // read after sixty.
    outside->retain();
    scene->addChild(inside);
    inside->startUpdates();
    outside->startUpdates();
    runner.step(60);
    EXPECT_EQ(inside->updates, 60);
    // Sixty steps add up to one second, so each step passes a sixtieth to the update.
    EXPECT_NEAR(inside->elapsed, 1.0, 1e-4);
    EXPECT_EQ(outside->updates, 0);
    outside->release();
}

TEST_F(NodeTest, TransformsPlaceAnchorRotationAndScale)
{
    Node* parent = box({100, 200}, {400, 400});
    Node* child = Node::create();
    child->setContentSize({100, 50});
    child->setPosition(50, 50);   // anchor (0.5, 0.5) sits here
    child->setRotation(90.0f);    // clockwise
    child->setScale(2.0f);
    parent->addChild(child);
    scene->addChild(parent);
    // The child's upper-left corner (0, 50) is 50 up and 50 left of its centre; after
    // a clockwise quarter turn and doubling it points 100 up and 100 right.
    const Vec2 corner = child->toWorld({0, 50});
    // From the centre (50, 25) the corner lies at (-50, 25); the clockwise turn makes that (25,
    // 50) and the scale (50, 100). The parent's origin and the child's position are then added.
    EXPECT_NEAR(corner.x, 100 + 50 + 50, 1e-3);
    EXPECT_NEAR(corner.y, 200 + 50 + 100, 1e-3);
    const Vec2 back = child->toLocal(corner);
    EXPECT_NEAR(back.x, 0, 1e-3);
    EXPECT_NEAR(back.y, 50, 1e-3);
    EXPECT_TRUE(child->hitTest(child->toWorld({50, 25})));
    EXPECT_FALSE(child->hitTest({0, 0}));
}

TEST_F(NodeTest, CascadedOpacityReachesChildrenOnlyWhenAsked)
{
    Node* parent = Node::create();
    Sprite* child = Sprite::create();
    child->setTextureRect({0, 0, 100, 100});
    child->setPosition(540, 960);
    parent->addChild(child);
    scene->addChild(ColorLayer::create({0, 0, 0, 255}));
    scene->addChild(parent);
    parent->setOpacity(0);
    // The sprite has no texture and shows as plain white, so white means the parent's zero opacity
    // did not reach it and black means the layer behind shows through.
    EXPECT_EQ(HeadlessRunner::pixelAt(runner.capture(), {540, 960}), Rgba(255, 255, 255, 255));
    parent->setCascadeOpacity(true);
    EXPECT_EQ(HeadlessRunner::pixelAt(runner.capture(), {540, 960}), Rgba(0, 0, 0, 255));
}

// Counts its lifecycle callbacks; a hook of it may remove a sibling.
class HookNode : public Node {
public:
    enum class Hook { Enter, Exit, EntryDone };
    static HookNode* create() { return engine::create<HookNode>(); }

    void onEnter() override
    {
        // The base class goes first, so the node has completed its own entry before the hook
        // changes the sibling list.
        Node::onEnter();
        ++entered;
        removeVictimOn(Hook::Enter);
    }
    void onExit() override
    {
        Node::onExit();
        removeVictimOn(Hook::Exit);
    }
    void onEntryTransitionDone() override
    {
        Node::onEntryTransitionDone();
        ++entryDone;
        removeVictimOn(Hook::EntryDone);
    }

    // Not retained: the parent's reference is what keeps the victim alive until the hook removes
    // it.
    Node* victim = nullptr;
    Hook removeOn = Hook::Enter;
    int entered = 0;
    int entryDone = 0;

private:
    void removeVictimOn(Hook hook)
    {
        if (victim != nullptr && hook == removeOn) {
            victim->removeFromParent();
            // Removal may have freed the node, so the pointer is dropped at once. It also makes
            // the hook fire only once, though the node may enter or exit again later.
            victim = nullptr;
        }
    }

protected:
    HookNode() = default;
    // The constructor is protected, so the engine's factory needs friendship to build the node.
    template <class T, class... A> friend T* engine::create(A&&...);
};

// Each hook removes the sibling after it while its parent's loop runs over them
// (under AddressSanitizer a loop over freed children is reported): the removed one
// gets no further callback and the loop goes on.
TEST_F(NodeTest, AHookMayRemoveALaterSibling)
{
    for (const HookNode::Hook hook : {HookNode::Hook::Enter, HookNode::Hook::Exit, HookNode::Hook::EntryDone}) {
        Node* parent = Node::create();
        HookNode* first = HookNode::create();
        HookNode* second = HookNode::create();
        HookNode* third = HookNode::create();
        parent->addChild(first);
        parent->addChild(second);
        parent->addChild(third);
        first->victim = second;
        first->removeOn = hook;
        // The parent is not in the scene yet, so without this reference the step below would end
        // it together with its children.
        parent->retain();
        runner.step();  // the frame's pool lets go: the parent alone keeps its children
        const bool onEnter = hook == HookNode::Hook::Enter;
        scene->addChild(parent);
        // The Exit hook needs a removal to fire. Adding the parent again afterwards gives the
        // third child its second entry, hence the count of 2 below.
        if (!onEnter) {
            parent->removeFromParent();
            scene->addChild(parent);
        }
        EXPECT_EQ(first->victim, nullptr) << static_cast<int>(hook);
        EXPECT_EQ(parent->children().size(), 2u);
        EXPECT_EQ(third->entered, onEnter ? 1 : 2);
        EXPECT_TRUE(third->isRunning());
        // In the Exit case this runs the first child's hook again, which does nothing because its
        // victim is already null.
        parent->removeFromParent();
        parent->release();
    }
}

// However a node comes into a running tree, during its scene's fade or after it,
// its entry callback runs once per entry.
TEST_F(NodeTest, TheEntryCallbackRunsOncePerEntry)
{
    Scene* next = Scene::create();
    HookNode* fromTheStart = HookNode::create();
    next->addChild(fromTheStart);
    Director::getInstance().replaceSceneWithFade(next, 0.5f, Rgb::Black);
    // Twenty steps are a third of a second, inside the half-second fade; the next twenty bring it
    // to two thirds, past the end.
    runner.step(20);
    ASSERT_TRUE(Director::getInstance().isInTransition());
    ASSERT_EQ(Director::getInstance().runningScene(), next);
    HookNode* duringTheFade = HookNode::create();
    next->addChild(duringTheFade);
    EXPECT_EQ(duringTheFade->entryDone, 0) << "the fade is not over yet";
    runner.step(20);
    ASSERT_FALSE(Director::getInstance().isInTransition());
    HookNode* afterTheFade = HookNode::create();
    next->addChild(afterTheFade);
    // No step follows the last addChild, so a node added after the fade must get its callback
    // within that call.
    for (const HookNode* node : {fromTheStart, duringTheFade, afterTheFade}) {
        EXPECT_EQ(node->entryDone, 1);
        EXPECT_EQ(node->entered, 1);
    }
    // Holds the node while it has no parent, so that losing the scene's reference cannot end it
    // before it is added again.
    afterTheFade->retain();
    afterTheFade->removeFromParent();
    next->addChild(afterTheFade);
    EXPECT_EQ(afterTheFade->entryDone, 2) << "a second entry, a second callback";
    afterTheFade->release();
}

// A node made before anything asked for the director still runs on the director's
// frames: its first call makes the director, which hands the tree its scheduler.
TEST(NodeServicesTest, ANodeMadeFirstRunsItsActionsOnTheDirectorsFrames)
{
    Node* node = Node::create();
    node->retain();
    node->run(FadeOut::create(1.0f));
    EXPECT_EQ(&NodeServices::scheduler(), &Director::getInstance().scheduler());
    EXPECT_EQ(node->runningActionCount(), 1);
    node->release();
    FrameReleasePool::getInstance().drain();
}

}  // namespace
