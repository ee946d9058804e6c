#include "platform/host/Director.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <optional>
#include <vector>

#include "platform/base/Canvas.h"
#include "platform/input/EventDispatcher.h"
#include "platform/input/FocusNavigator.h"
#include "platform/draw/FrameDrawer.h"
#include "platform/input/GamepadKeys.h"
#include "platform/draw/Label.h"
#include "platform/input/Menu.h"
#include "platform/scene/FrameReleasePool.h"
#include "platform/scene/Node.h"
#include "platform/scene/NodeServices.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Scheduler.h"
#include "platform/draw/TextRasterizer.h"
#include "platform/draw/SpriteFrameCache.h"
#include "platform/draw/TextureCache.h"
#include "platform/draw/View.h"

namespace engine {

namespace {

constexpr Size defaultDesignSize{1080.0f, 1920.0f};
constexpr double defaultFrameInterval = 1.0 / 60.0;

struct SceneChange {
    enum class Kind { Cut, Fade, CrossFade };
    Kind kind = Kind::Cut;
    Scene* scene = nullptr;  // retained
    float seconds = 0.0f;
    Rgb color;
};

struct RunningTransition {
    SceneChange change;
    Scene* outgoing = nullptr;  // retained while it is still shown
    double elapsed = 0.0;
    bool swapped = false;
};

void enter(Scene* scene)
{
    scene->onEnter();
}

// A scene that has gone takes the pictures only it drew with it, and the fonts of
// the screens before it that no label asked for while it ran.
void leave(Scene* scene)
{
    if (scene->isRunning()) {
        scene->onExit();
    }
    scene->release();
    TextureCache::getInstance().removeUnused();
    TextRasterizer::closeUnusedFonts();
}

}  // namespace

struct Director::State {
    Scene* running = nullptr;  // retained
    Node* overlay = nullptr;   // retained, running
    std::optional<SceneChange> pending;
    std::optional<RunningTransition> transition;
    bool paused = false;
    bool framesStopped = false;
    bool ended = false;
    double frameInterval = defaultFrameInterval;
    long frames = 0;
    std::chrono::steady_clock::time_point presented;
    Size design = defaultDesignSize;
    std::unique_ptr<View> view;
    ViewFactory viewFactory;
    Scheduler scheduler;
    FocusNavigator focus{[this] { return FocusNavigator::Layers{running, overlayNode()}; }};
    EventDispatcher events{[this] { return std::vector<const Node*>{running, overlay}; }, focus};
    GamepadKeys pads{focus, events};
    FrameDrawer drawer;
    std::vector<const Node*> ahead;  // see renderAheadOf
    bool spareByEstimates = false;   // see countSpareTimeByEstimates
    float pixelsPerUnit = 1.0f;      // see keepPixelsPerUnit

    // Made on first use, whether the director or the focus asks first.
    Node& overlayNode()
    {
        if (overlay == nullptr) {
            overlay = Node::create();
            overlay->retain();
            overlay->onEnter();
        }
        return *overlay;
    }

    void queue(SceneChange change)
    {
        if (pending) {
            pending->scene->release();
        }
        change.scene->retain();
        pending = change;
    }
    void beginChange();
    void stepTransition(double seconds);
    void finishTransition();
    void drawTransition(Canvas& canvas, const Transform& world) const;
};

namespace {

// A node may need the director before anything else has asked for it.
[[maybe_unused]] const bool madeForNodes = NodeServices::setMaker([] { Director::getInstance(); });

}  // namespace

Director& Director::getInstance()
{
    // Never destroyed: nodes still alive at exit would otherwise reach back into a
    // dead director from their destructors. reset() is the orderly way down.
    static Director* director = new Director();
    return *director;
}

// The node tree and the menus run on the director's scheduler, listeners and
// focus, handed over here rather than asked of the director.
Director::Director() : state_(std::make_unique<State>())
{
    NodeServices::attach(state_->scheduler, state_->events,
                         [this] { return Rect(visibleOrigin().x, visibleOrigin().y, visibleSize().width, visibleSize().height); },
                         [this] { return state_->pixelsPerUnit; });
    Menu::setPointerPresses([this](MenuItem* item) { focus().pressedByPointer(item); });
}

Director::~Director() = default;

// ---------------------------------------------------------------- scenes

void Director::runScene(Scene* scene)
{
    if (scene == nullptr) {
        return;
    }
    if (state_->running != nullptr) {
        replaceScene(scene);
        return;
    }
    scene->retain();
    state_->running = scene;
    enter(scene);
    scene->onEntryTransitionDone();
}

void Director::replaceScene(Scene* scene)
{
    if (scene != nullptr) {
        state_->queue({SceneChange::Kind::Cut, scene, 0.0f, Rgb::Black});
    }
}

void Director::replaceSceneWithFade(Scene* scene, float seconds, const Rgb& color)
{
    if (scene != nullptr) {
        state_->queue({SceneChange::Kind::Fade, scene, seconds, color});
    }
}

void Director::replaceSceneWithCrossFade(Scene* scene, float seconds)
{
    if (scene != nullptr) {
        state_->queue({SceneChange::Kind::CrossFade, scene, seconds, Rgb::Black});
    }
}

Scene* Director::runningScene() const
{
    return state_->running;
}

bool Director::isInTransition() const
{
    return state_->transition.has_value();
}

Node& Director::overlay()
{
    return state_->overlayNode();
}

void Director::State::beginChange()
{
    SceneChange change = *pending;
    pending.reset();
    Scene* outgoing = running;
    if (outgoing == nullptr || change.kind == SceneChange::Kind::Cut || change.seconds <= 0.0f) {
        if (outgoing != nullptr) {
            events.cancelTouches();
            leave(outgoing);
        }
        running = change.scene;
        enter(running);
        running->onEntryTransitionDone();
        return;
    }
    events.cancelTouches();
    events.setInputEnabled(false);
    transition = RunningTransition{change, outgoing, 0.0, false};
    if (change.kind == SceneChange::Kind::CrossFade) {
        // Both scenes show and run during a cross-fade; the new one is "the" scene.
        running = change.scene;
        enter(running);
        transition->swapped = true;
    }
}

void Director::State::stepTransition(double seconds)
{
    if (!transition) {
        return;
    }
    RunningTransition& t = *transition;
    t.elapsed += seconds;
    constexpr double margin = 1e-6;  // see TimedAction: 1/60 steps must land on the half
    if (!t.swapped && t.elapsed + margin >= t.change.seconds / 2.0) {
        // The old scene stops running here but is kept until the fade ends, so that
        // whatever still points at it during this frame finds it intact.
        t.outgoing->onExit();
        running = t.change.scene;
        enter(running);
        t.swapped = true;
    }
    if (t.elapsed + margin >= t.change.seconds) {
        finishTransition();
    }
}

void Director::State::finishTransition()
{
    RunningTransition t = *transition;
    transition.reset();
    if (t.outgoing != nullptr) {
        leave(t.outgoing);
    }
    events.setInputEnabled(true);
    running->onEntryTransitionDone();
}

void Director::State::drawTransition(Canvas& canvas, const Transform& world) const
{
    const Rgba white{255, 255, 255, 255};
    const RunningTransition& t = *transition;
    const double progress = std::clamp(t.elapsed / t.change.seconds, 0.0, 1.0);
    if (t.change.kind == SceneChange::Kind::CrossFade) {
        t.outgoing->visit(canvas, world, white);
        canvas.pushLayer();
        running->visit(canvas, world, white);
        canvas.popLayer(static_cast<std::uint8_t>(std::lround(progress * 255.0)));
        return;
    }
    Scene* shown = t.swapped ? running : t.outgoing;
    shown->visit(canvas, world, white);
    // Veil: 0 → full over the first half, full → 0 over the second.
    const double veil = 1.0 - std::abs(progress * 2.0 - 1.0);
    const Rect all{0, 0, design.width, design.height};
    canvas.drawQuad(nullptr, world, all, {0, 0, 1, 1},
                    Rgba(t.change.color, static_cast<std::uint8_t>(std::lround(veil * 255.0))), BlendFunc::Normal);
}

// ---------------------------------------------------------------- clock

void Director::pause()
{
    state_->paused = true;
}

void Director::resume()
{
    state_->paused = false;
}

bool Director::isPaused() const
{
    return state_->paused;
}

void Director::setFrameInterval(double seconds)
{
    if (seconds > 0.0) {
        state_->frameInterval = seconds;
    }
}

double Director::frameInterval() const
{
    return state_->frameInterval;
}

long Director::frameCount() const
{
    return state_->frames;
}

void Director::stopFrames()
{
    state_->framesStopped = true;
}

void Director::startFrames()
{
    state_->framesStopped = false;
}

bool Director::framesStopped() const
{
    return state_->framesStopped;
}

void Director::end()
{
    state_->ended = true;
}

bool Director::hasEnded() const
{
    return state_->ended;
}

void Director::runFrame(double seconds, bool draw)
{
    // A drawn frame that is done early renders the labels waiting to be shown, up to
    // this far into the frame: well inside its 16.7 ms, with room for presenting.
    constexpr std::chrono::milliseconds spareTimeEnds{6};
    const auto started = std::chrono::steady_clock::now();
    State& s = *state_;
    if (s.pending && !s.transition) {
        s.beginChange();
    }
    if (!s.paused) {
        s.scheduler.step(static_cast<float>(seconds));
        s.stepTransition(seconds);
    }
    ++s.frames;
    if (draw) {
        drawFrame();
        // The scene coming in: behind a fade, or queued to start a cross-fade that
        // shows it whole from its first frame.
        Scene* const incoming = s.transition && !s.transition->swapped ? s.transition->change.scene
                                : s.pending                            ? s.pending->scene
                                                                       : nullptr;
        std::vector<const Node*> shown{s.running, s.overlay, incoming};
        shown.insert(shown.end(), s.ahead.begin(), s.ahead.end());
        Label::renderAhead(shown, s.spareByEstimates ? SpareTime::byEstimates(spareTimeEnds)
                                                     : SpareTime::until(started + spareTimeEnds));
    }
    FrameReleasePool::getInstance().drain();
}

bool Director::drawFrame()
{
    State& s = *state_;
    if (!s.view) {
        return false;
    }
    keepPixelsPerUnit();
    const auto visit = [&s](Canvas& canvas) {
        const Transform world = Transform::identity();
        if (s.transition) {
            s.drawTransition(canvas, world);
        } else if (s.running != nullptr) {
            s.running->visit(canvas, world, {255, 255, 255, 255});
        }
        if (s.overlay != nullptr) {
            s.overlay->visit(canvas, world, {255, 255, 255, 255});
        }
        // Above the overlay too: the interstitial card's button takes the focus there.
        if (!s.transition) {
            s.focus.draw(canvas, s.frames);
        }
    };
    const bool drawn = s.drawer.draw(*s.view, visit, s.design, viewport());
    if (drawn) {
        s.presented = std::chrono::steady_clock::now();
    }
    return drawn;
}

std::chrono::steady_clock::time_point Director::lastPresented() const
{
    return state_->presented;
}

void Director::redrawFrame()
{
    state_->drawer.redrawWhole();
    drawFrame();
}

void Director::renderAheadOf(const Node* tree)
{
    state_->ahead.push_back(tree);
}

void Director::countSpareTimeByEstimates()
{
    state_->spareByEstimates = true;
}

void Director::stopRenderingAheadOf(const Node* tree)
{
    std::erase(state_->ahead, tree);
}

void Director::redrawWhole()
{
    state_->drawer.redrawWhole();
}

FrameDrawer& Director::drawer()
{
    return state_->drawer;
}

// ---------------------------------------------------------------- design resolution

void Director::setDesignResolution(const Size& size, Fit)
{
    if (!size.empty()) {
        state_->design = size;
    }
    keepPixelsPerUnit();
}

void Director::keepPixelsPerUnit()
{
    const float design = state_->design.width;
    state_->pixelsPerUnit = design > 0.0f ? std::max(1.0f, viewport().width / design) : 1.0f;
}

const Size& Director::designSize() const
{
    return state_->design;
}

Size Director::visibleSize() const
{
    return state_->design;
}

Vec2 Director::visibleOrigin() const
{
    return {0.0f, 0.0f};
}

Rect Director::viewport() const
{
    const Size design = state_->design;
    const Size frame = state_->view ? state_->view->frameSize() : design;
    const float scale = std::min(frame.width / design.width, frame.height / design.height);
    const float width = std::round(design.width * scale);
    // The frame is drawn at the width's scale: lines past the design's drawn bottom
    // edge (777 wide: 1381.3 lines in 1382) would be a fraction of a line that no
    // background covers, a black line that costs every frame a clear to black.
    const float height = std::min(std::round(design.height * scale), std::floor(design.height * width / design.width));
    return {std::floor((frame.width - width) / 2.0f), std::floor((frame.height - height) / 2.0f), width, height};
}

Vec2 Director::viewToDesign(const Vec2& pixel) const
{
    const Rect area = viewport();
    const float scale = area.width / state_->design.width;
    return {(pixel.x - area.x) / scale, state_->design.height - (pixel.y - area.y) / scale};
}

// ---------------------------------------------------------------- view

bool Director::hasView() const
{
    return state_->view != nullptr;
}

void Director::createView(const std::string& name, const ViewSettings& settings)
{
    if (state_->view) {
        state_->view->setTitle(name);
    } else if (state_->viewFactory) {
        state_->view = state_->viewFactory(name, settings);
    }
    keepPixelsPerUnit();
}

View* Director::view() const
{
    return state_->view.get();
}

void Director::setViewFactory(ViewFactory factory)
{
    state_->viewFactory = std::move(factory);
}

void Director::setView(std::unique_ptr<View> view)
{
    state_->view = std::move(view);
    keepPixelsPerUnit();
}

Scheduler& Director::scheduler()
{
    return state_->scheduler;
}

EventDispatcher& Director::events()
{
    return state_->events;
}

FocusNavigator& Director::focus()
{
    return state_->focus;
}

GamepadKeys& Director::pads()
{
    return state_->pads;
}

void Director::reset()
{
    State& s = *state_;
    s.events.cancelTouches();
    if (s.transition) {
        if (s.transition->outgoing != nullptr) {
            leave(s.transition->outgoing);
        }
        // In a fade's first half the old scene is still the running one: gone now.
        if (s.running == s.transition->outgoing) {
            s.running = nullptr;
        }
        if (!s.transition->swapped) {
            s.transition->change.scene->release();  // never entered
        }
        s.transition.reset();
    }
    if (s.pending) {
        s.pending->scene->release();
        s.pending.reset();
    }
    if (s.running != nullptr) {
        leave(s.running);
        s.running = nullptr;
    }
    if (s.overlay != nullptr) {
        s.overlay->onExit();
        s.overlay->release();
        s.overlay = nullptr;
    }
    FrameReleasePool::getInstance().drain();
    s.scheduler.clear();
    s.events.clear();
    s.focus.reset();
    s.pads.reset();
    SpriteFrameCache::getInstance().clear();
    TextureCache::getInstance().clear();
    FrameReleasePool::getInstance().drain();
    s.view.reset();
    s.drawer.reset();
    s.ahead.clear();
    s.spareByEstimates = false;
    s.viewFactory = {};
    s.paused = false;
    s.framesStopped = false;
    s.ended = false;
    s.frames = 0;
    s.frameInterval = defaultFrameInterval;
    s.design = defaultDesignSize;
    keepPixelsPerUnit();
}

}  // namespace engine
