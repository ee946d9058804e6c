/*
 * Simulates touches, key presses and named events on a headless engine and checks which listeners
 * hear them and in what order. Input enters through the runner, or through the director's
 * dispatcher for named events; handlers write to a log or counter local to the test, which is then
 * compared with what was expected. The later tests work on widgets that react to touches: menu
 * items with the keyboard focus, and scroll views, where stepping frames drives the glide.
 */
#include "EngineFixture.h"

using namespace engine;

namespace {

// GoogleTest builds a new fixture for each test, so each one starts on a newly created scene with
// no nodes or listeners from the test before.
class EventTest : public EngineFixture {
protected:
    // A node covering the middle of the screen whose one-at-a-time listener claims
    // touches on it and records them.
    Node* claimer(std::vector<std::string>& log, const std::string& name, bool swallows, int zOrder)
    {
        // Spans x 240 to 840 and y 660 to 1260, so a tap at {540, 960} hits its centre and one at
        // {100, 100} misses.
        Node* node = box({240, 660}, {600, 600});
        TouchListener* listener = TouchListener::create();
        listener->setSwallows(swallows);
        // Logs before the hit test, so "began" means the touch was offered, not that it was
        // claimed. The log is held by reference and must outlive the taps; the name is copied
        // because the parameter is gone by then.
        listener->onBegan = [&log, name, node](const Touch& touch) {
            log.push_back(name + " began");
            return node->hitTest(touch.location);
        };
        listener->onEnded = [&log, name](const Touch&) { log.push_back(name + " ended"); };
        node->addListener(listener);
        scene->addChild(node, zOrder);
        return node;
    }
};

TEST_F(EventTest, SwallowingListenerAboveGetsTheTouchAndTheOneBelowDoesNot)
{
    std::vector<std::string> log;
    claimer(log, "below", true, 0);
    claimer(log, "above", true, 1);
    runner.tap({540, 960});
    EXPECT_EQ(log, (std::vector<std::string>{"above began", "above ended"}));
}

// With equal z-orders, the order of adding decides: "second" is added last, is asked first and
// swallows the touch.
TEST_F(EventTest, EqualZOrdersPutTheLaterNodeOnTop)
{
    std::vector<std::string> log;
    claimer(log, "first", true, 0);
    claimer(log, "second", true, 0);
    runner.tap({540, 960});
    EXPECT_EQ(log, (std::vector<std::string>{"second began", "second ended"}));
}

TEST_F(EventTest, ANonSwallowingClaimLetsTheTouchThroughAndAMissFallsThrough)
{
    std::vector<std::string> log;
    claimer(log, "below", false, 0);
    claimer(log, "above", false, 1);
    runner.tap({540, 960});
    // Both listeners claimed the touch, so both hear its end, in the same top-down order as its
    // beginning.
    EXPECT_EQ(log, (std::vector<std::string>{"above began", "below began", "above ended", "below ended"}));
    log.clear();
    runner.tap({100, 100});  // on neither: offered to both, claimed by none
    // Both handlers returned false, so neither gets an "ended" for this touch.
    EXPECT_EQ(log, (std::vector<std::string>{"above began", "below began"}));
}

TEST_F(EventTest, AllTouchesListenerSeesWhatNoSwallowerTook)
{
    std::vector<std::string> log;
    claimer(log, "button", true, 1);
    AllTouchesListener* all = AllTouchesListener::create();
    all->onBegan = [&](const std::vector<Touch>& touches) {
        log.push_back("all began at " + std::to_string(static_cast<int>(touches.front().location.x)));
    };
    scene->addListener(all);
    runner.tap({540, 960});
    runner.tap({100, 100});
    // The first tap is swallowed by the button and never reaches the all-touches listener. The
    // second is offered to the button, which logs it but refuses it, so it carries on to the other
    // listener with x = 100.
    EXPECT_EQ(log, (std::vector<std::string>{"button began", "button ended", "button began", "all began at 100"}));
}

TEST_F(EventTest, ListenersOfARemovedNodeNeverFire)
{
    Node* node = Node::create();
    // Keeps the node alive through removeFromParent, which gives up the parent's hold on it; the
    // matching release comes once the scene holds it again.
    node->retain();
    scene->addChild(node);
    int fired = 0;
    TouchListener* touch = TouchListener::create();
    // Counts and claims in one expression: the count is at least 1 after the increment, so the
    // result is true. There is no hit test, so a tap anywhere would be counted.
    touch->onBegan = [&](const Touch&) { return ++fired > 0; };
    KeyListener* keys = KeyListener::create();
    keys->onPressed = [&](Key) { ++fired; };
    CustomEventListener* custom = CustomEventListener::create("event_come_to_background", [&](void*) { ++fired; });
    for (EventListener* listener : std::initializer_list<EventListener*>{touch, keys, custom}) {
        node->addListener(listener);
    }
    node->removeFromParent();
    runner.tap({540, 960});
    runner.pressKey(Key::Escape);
    Director::getInstance().events().dispatch("event_come_to_background");
    // Putting the node back must not revive its listeners: the tap that follows would raise the
    // count if the touch listener were still registered.
    scene->addChild(node);
    node->release();
    runner.tap({540, 960});
    EXPECT_EQ(fired, 0);
}

TEST_F(EventTest, KeysArePressedOnceAndReleasedOnce)
{
    std::vector<std::string> log;
    KeyListener* keys = KeyListener::create();
    keys->onPressed = [&](Key key) { log.push_back("pressed " + std::string(keyName(key))); };
    keys->onReleased = [&](Key key) { log.push_back("released " + std::string(keyName(key))); };
    scene->addListener(keys);
    runner.keyDown(Key::Z);
    runner.keyDown(Key::Z);  // held: no second press
    runner.keyUp(Key::Z);
    // The key is already up, so this second release must not be reported.
    runner.keyUp(Key::Z);
    EXPECT_EQ(log, (std::vector<std::string>{"pressed z", "released z"}));
}

TEST_F(EventTest, CustomEventsReachListenersOfThatNameWithTheirData)
{
    int value = 0;
    int other = 0;
    // The data arrives as an untyped pointer, so the handler's cast has to match what dispatch was
    // given, here the address of an int.
    scene->addListener(CustomEventListener::create("event_come_to_background",
                                                   [&](void* data) { value = *static_cast<int*>(data); }));
    scene->addListener(CustomEventListener::create("something_else", [&](void*) { ++other; }));
    int sent = 42;
    Director::getInstance().events().dispatch("event_come_to_background", &sent);
    // Read straight after dispatch with no frame stepped between, so handlers have to run inside
    // the dispatch call.
    EXPECT_EQ(value, 42);
    EXPECT_EQ(other, 0);
}

TEST_F(EventTest, AHandlerMayRemoveItsOwnNode)
{
    Node* node = box({0, 0}, {1080, 1920});
    scene->addChild(node);
    TouchListener* listener = TouchListener::create();
    int ended = 0;
    // Removes the node while its own listener is being called, then still claims the touch. The
    // claim brings no "ended", because the listener left with its node.
    listener->onBegan = [node](const Touch&) {
        node->removeFromParent();
        return true;
    };
    listener->onEnded = [&](const Touch&) { ++ended; };
    node->addListener(listener);
    runner.tap({540, 960});
    runner.step();
    EXPECT_TRUE(scene->children().empty());
    EXPECT_EQ(ended, 0);
}

TEST_F(EventTest, MenuItemActivatesWhenATouchThatBeganOnItEndsOnIt)
{
    int activated = 0;
    Sprite* normal = Sprite::create();
    // The sprite has no picture; the 200 by 100 rect gives the item an area that can be hit.
    normal->setTextureRect({0, 0, 200, 100});
    MenuItem* item = MenuItem::create(normal, nullptr, [&](MenuItem*) { ++activated; });
    Menu* menu = Menu::create(item);
    menu->setPosition(540, 960);
    scene->addChild(menu);
    runner.tap({540, 960});
    EXPECT_EQ(activated, 1);
    runner.touchDown({540, 960});
    EXPECT_TRUE(item->isSelected());
    // Sliding off the item deselects it while the finger is still down, and lifting there does not
    // activate it, so the count stays at 1.
    runner.touchMove({900, 300});
    EXPECT_FALSE(item->isSelected());
    runner.touchUp({900, 300});
    EXPECT_EQ(activated, 1);
    item->setEnabled(false);
    runner.tap({540, 960});
    EXPECT_EQ(activated, 1);
}

// The menu tells the director's focus of the press, which then starts from there.
TEST_F(EventTest, AMenuItemPressedByAPointerTakesTheKeyboardFocus)
{
    // Positions are relative to the menu at x = 540, so the items sit at x = 240 and x = 840; the
    // tap at {840, 960} lands on the right one.
    const auto item = [](float x) {
        Sprite* normal = Sprite::create();
        normal->setTextureRect({0, 0, 200, 100});
        MenuItem* made = MenuItem::create(normal, nullptr, [](MenuItem*) {});
        made->setPosition(x, 0);
        return made;
    };
    MenuItem* left = item(-300);
    MenuItem* right = item(300);
    Menu* menu = Menu::create(left, right);
    menu->setPosition(540, 960);
    scene->addChild(menu);
    FocusNavigator& focus = Director::getInstance().focus();
    runner.pressKey(Key::Down);
    // The first key press puts the focus on the left item. The test stops here if it does not,
    // since the later checks need the focus to start away from the item that is tapped.
    ASSERT_EQ(focus.focused(), left);
    runner.tap({840, 960});
    EXPECT_EQ(focus.focused(), right);
    runner.pressKey(Key::Left);
    EXPECT_EQ(focus.focused(), right) << "the first key after a pointer shows the focus where it pressed";
    runner.pressKey(Key::Left);
    EXPECT_EQ(focus.focused(), left);
}

TEST_F(EventTest, ScrollViewDragsWithoutBounce)
{
    ScrollView* view = ScrollView::create({800, 1000});
    view->setPosition(140, 400);
    // The content is 3000 high in a view of 1000, so the offset runs from 0 to 2000. Dragging up
    // from 800 to 1100 scrolls by 300; dragging down by 600 would give -300 and is held at 0, and
    // setting 5000 is held at 2000.
    view->setInnerSize({800, 3000});
    scene->addChild(view);
    EXPECT_EQ(view->scrollOffset(), 0.0f);
    runner.touchDown({540, 800});
    runner.touchMove({540, 1100});
    runner.touchUp({540, 1100});
    EXPECT_EQ(view->scrollOffset(), 300.0f);
    runner.touchDown({540, 1000});
    runner.touchMove({540, 400});  // past the top: stops dead at 0
    runner.touchUp({540, 400});
    EXPECT_EQ(view->scrollOffset(), 0.0f);
    view->setScrollOffset(5000.0f);
    EXPECT_EQ(view->scrollOffset(), 2000.0f);
}

// A flick glides on after the finger lets go, slowing down until it stops; a finger
// that stops before letting go leaves the list where it is; a glide stops dead at
// either end and a new touch catches it.
TEST_F(EventTest, ScrollViewGlidesAfterAFlick)
{
    ScrollView* view = ScrollView::create({800, 1000});
    view->setPosition(140, 400);
    view->setInnerSize({800, 8000});
    scene->addChild(view);
    // Up by 40 units a frame for five frames: 2400 units a second.
    const auto flick = [&](float from, float perFrame, bool pauseFirst) {
        runner.touchDown({540, from});
        for (int frame = 1; frame <= 5; ++frame) {
            runner.step();
            runner.touchMove({540, from + frame * perFrame});
        }
        // One frame passes between the last move and the release even in a flick; a pause adds
        // three more, enough for the speed to count as zero.
        runner.step();
        if (pauseFirst) {
            runner.step(3);
        }
        runner.touchUp({540, from + 5 * perFrame});
    };
    flick(500, 40, false);
    EXPECT_FLOAT_EQ(view->scrollOffset(), 200.0f);
    EXPECT_GT(view->glideSpeed(), 1500.0f);
    float last = view->scrollOffset();
    // Starts huge so that the first frame's step passes the slowing-down check.
    float lastStep = 1e9f;
    int frames = 0;
    // The limit of 600 frames keeps a glide that never stops from hanging the test.
    while (view->glideSpeed() != 0.0f && frames < 600) {
        runner.step();
        ++frames;
        const float step = view->scrollOffset() - last;
        EXPECT_GT(step, 0.0f) << frames;
        EXPECT_LE(step, lastStep) << frames;  // slowing down
        last = view->scrollOffset();
        lastStep = step;
    }
    EXPECT_GT(view->scrollOffset(), 700.0f);  // well past the 200 dragged
    EXPECT_LT(frames, 180);                   // and stopped within three seconds
    runner.step(10);
    EXPECT_EQ(view->scrollOffset(), last);

    flick(500, 40, true);
    EXPECT_EQ(view->glideSpeed(), 0.0f);

    // Down the list fast: the glide stops dead at the bottom.
    view->setScrollOffset(5500.0f);
    // The drag takes the offset from 5500 to 6000, and the glide must cover the last 1000 to the
    // limit of 7000 (8000 less the view's 1000) within 120 frames.
    flick(450, 100, false);
    runner.step(120);
    EXPECT_EQ(view->scrollOffset(), view->maxScrollOffset());
    EXPECT_EQ(view->glideSpeed(), 0.0f);

    view->setScrollOffset(1000.0f);
    // Dragging down by 200 brings the offset from 1000 to 800, so a value below 800 two frames
    // later can only come from the glide.
    flick(500, -40, false);
    runner.step(2);
    const float caught = view->scrollOffset();
    EXPECT_LT(caught, 800.0f);
    runner.touchDown({540, 900});
    runner.step(10);
    EXPECT_EQ(view->scrollOffset(), caught);
    // Letting go after catching the glide must not start it again, as the finger did not move.
    runner.touchUp({540, 900});
    runner.step(10);
    EXPECT_EQ(view->scrollOffset(), caught);
}

}  // namespace
