#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>

#include "platform/base/Rect.h"
#include "platform/base/Rgb.h"
#include "platform/base/Size.h"
#include "platform/base/Vec2.h"
#include "platform/host/ViewSettings.h"

namespace engine {

class EventDispatcher;
class FocusNavigator;
class FrameDrawer;
class GamepadKeys;
class Node;
class Scene;
class Scheduler;
class View;

// The one director of the process: the running scene, scene changes, the frame
// clock, the design resolution and the view.
//
// One frame (runFrame), in this order:
//   1. a pending scene change takes effect;
//   2. unless paused: node updates, then actions, then the running transition;
//   3. the frame is drawn (backends that show every frame);
//   4. the frame release pool is drained.
// Input arrives between frames (the backends dispatch it before runFrame).
class Director {
public:
    enum class Fit { ShowAll };  // whole design area visible, aspect kept, letterboxed

    static Director& getInstance();

    // ---- scenes
    // The first scene: enters at once, no transition.
    void runScene(Scene* scene);
    // Swaps at the start of the next frame, no transition.
    void replaceScene(Scene* scene);
    // Fades the running scene out to `color` over the first half of `seconds`, swaps
    // at the midpoint (the old scene stops running, the new one enters), fades the
    // new scene in over the second half. When the fade ends the old scene is released
    // and the new scene's onEntryTransitionDone runs.
    void replaceSceneWithFade(Scene* scene, float seconds, const Rgb& color = Rgb::Black);
    // The new scene enters at once and fades in over the old one, which exits when the
    // fade ends.
    void replaceSceneWithCrossFade(Scene* scene, float seconds);
    // The scene that is showing (the old one until a fade's midpoint).
    Scene* runningScene() const;
    // A transition is under way; touch and key events are not delivered meanwhile.
    bool isInTransition() const;
    // What outlives the scenes (the ads): a running node drawn above every scene and
    // above the transitions between them, so fades do not dim it and a scene change
    // does not move it. Its listeners come before the scene's. Made on first use.
    Node& overlay();

    // A tree made before it shows (an ad's card waiting to open, the next screen
    // built while this one ends), not in the scene yet: its labels are rendered in the
    // spare time of drawn frames, as those of the trees showing are, so the frame it
    // first shows in has little left to do. The caller stops it before the tree goes.
    void renderAheadOf(const Node* tree);
    void stopRenderingAheadOf(const Node* tree);
    // Headless: a frame's spare time is counted in the estimated costs of the work
    // done in it, not on the wall clock (SpareTime), until the next reset().
    void countSpareTimeByEstimates();

    // ---- clock
    // While paused no update, no action and no transition advances; frames are still
    // drawn and events still delivered. resume() carries on where pause() stopped.
    void pause();
    void resume();
    bool isPaused() const;
    void setFrameInterval(double seconds);
    double frameInterval() const;
    // Frames completed since start-up (during a frame: the ones before it).
    long frameCount() const;
    // The host's frame loop: stop while the application is in the background.
    void stopFrames();
    void startFrames();
    bool framesStopped() const;
    // Ends the application: the host's frame loop stops after this frame.
    void end();
    bool hasEnded() const;

    // ---- design resolution (1080 × 1920 unless set)
    void setDesignResolution(const Size& size, Fit fit);
    const Size& designSize() const;
    // With show-all: the design size and (0, 0).
    Size visibleSize() const;
    Vec2 visibleOrigin() const;
    // Where the design area lands in the view, in pixels, y down.
    Rect viewport() const;
    // A point of the view in pixels (y down) in design coordinates (y up).
    Vec2 viewToDesign(const Vec2& pixel) const;

    // ---- view
    bool hasView() const;
    // Makes the view through the backend's factory (the window of the host, or an
    // offscreen surface); a view that already exists just takes the name as title.
    void createView(const std::string& name, const ViewSettings& settings = {});
    View* view() const;

    // ---- for the backends and the headless runner
    using ViewFactory = std::function<std::unique_ptr<View>(const std::string& name, const ViewSettings&)>;
    void setViewFactory(ViewFactory factory);
    void setView(std::unique_ptr<View> view);
    // Advances one frame by `seconds`; draws it when `draw` is set.
    void runFrame(double seconds, bool draw);
    // Draws what changed in the current frame into the view without advancing
    // anything (FrameDrawer); false when nothing changed, so nothing was drawn.
    bool drawFrame();
    // The same, drawn whole: a screenshot, a measure of a whole frame.
    void redrawFrame();
    // The next frame is drawn and presented whole (a window exposed or resized).
    void redrawWhole();
    // Whether frames are drawn where they changed (on unless the host turns it off),
    // and what the last one drew.
    FrameDrawer& drawer();
    // When the last drawn frame was handed to the view (presented).
    std::chrono::steady_clock::time_point lastPresented() const;
    Scheduler& scheduler();
    EventDispatcher& events();
    // The keyboard focus over the running scene's buttons (drawn above the scene).
    FocusNavigator& focus();
    // Gamepads turned into key presses (the SDL backend feeds it).
    GamepadKeys& pads();
    // Drops the scenes, the view, the caches and every pending object: a fresh start
    // for the next run (used by the host at exit and between tests).
    void reset();

private:
    Director();
    ~Director();
    // The labels ask for the frame's pixels per design unit as they draw, some
    // forty times a frame: it is worked out from the viewport when that can change
    // (a new view or design size, and each frame, for a window resized meanwhile).
    void keepPixelsPerUnit();
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace engine
