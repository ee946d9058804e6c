#include "KeyToScreen.h"

#include "XKeyPress.h"
#include "Quantile.h"

#include <SDL.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <random>
#include <sstream>

#include "condition/DebugSetting.h"
#include "platform/host/Director.h"
#include "platform/scene/Scene.h"
#include "play/GameMainScene.h"

namespace {

// A moment of the monotonic (steady) clock in milliseconds, wrapped as the X
// server's 32-bit timestamps are.
double msOf(std::chrono::steady_clock::time_point moment)
{
    const double ms = std::chrono::duration<double, std::milli>(moment.time_since_epoch()).count();
    return std::fmod(ms, 4294967296.0);
}

// From the X timestamp (whole ms) to a moment on the exact clock; the timestamp is
// the millisecond the event was made in, so it is counted from that millisecond's start.
double since(std::uint32_t stamp, double now)
{
    double elapsed = now - static_cast<double>(stamp);
    if (elapsed < 0.0) {
        elapsed += 4294967296.0;
    }
    return elapsed;
}

}  // namespace

KeyToScreen::KeyToScreen(long first, long last) : first_(first), last_(last) {}

KeyToScreen::~KeyToScreen()
{
    stop();
    if (sender_.joinable()) {
        sender_.join();
    }
    SDL_DelEventWatch(&KeyToScreen::watch, this);
}

int KeyToScreen::playerColumn() const
{
    const auto* game = dynamic_cast<const GameMainScene*>(engine::Director::getInstance().runningScene());
    return game != nullptr ? game->session().playerBlock.x : -1;
}

void KeyToScreen::start()
{
    // Nobody but the keys moves the player from here on.
    DebugSetting::isAutoPlay = false;
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    SDL_AddEventWatch(&KeyToScreen::watch, this);
    sender_ = std::thread([this] { send(); });
}

// Runs on the main thread as the loop reads its events, before the frame.
int KeyToScreen::watch(void* self, SDL_Event* event)
{
    auto& run = *static_cast<KeyToScreen*>(self);
    std::uint32_t time = 0;
    if (xKeyPressTime(*event, time)) {
        const std::lock_guard lock(run.mutex_);
        if (run.inFlight_ && !run.pressSeen_) {
            run.pressSeen_ = true;
            run.pressTime_ = time;
            run.queued_.push_back(since(time, msOf(std::chrono::steady_clock::now())));
        }
    }
    return 1;
}

void KeyToScreen::onFrame(const engine::FrameReport& report)
{
    const long frame = report.frame;
    if (frame == first_) {
        column_ = playerColumn();
        start();
        return;
    }
    if (frame < first_ || frame > last_) {
        return;
    }
    const int column = playerColumn();
    {
        const std::lock_guard lock(mutex_);
        if (inFlight_ && pressSeen_ && column != column_) {
            latencies_.push_back(since(pressTime_, msOf(report.presented)));
            inFlight_ = pressSeen_ = false;
            measured_.notify_all();
        }
    }
    column_ = column;
    // The keys stop half a second before the screen ends, so that the last one has
    // landed and the sender has finished by the last frame: a join that waited on it
    // there would hold the frame loop up, the frame clock would make the time up on
    // the next screen, and that screen would read more than 60 frames a second.
    if (frame >= last_ - stopAhead) {
        stop();
    }
    if (frame >= last_ && sender_.joinable()) {
        sender_.join();
    }
}

void KeyToScreen::stop()
{
    {
        const std::lock_guard lock(mutex_);
        stop_ = true;
    }
    measured_.notify_all();
}

// Left and right by turns, so the player never meets the wall; each key waits for
// the one before it to be seen, then for a random part of two frames.
void KeyToScreen::send()
{
    // The window takes the keyboard focus (no window manager gives it one).
    const std::string focus = "xdotool windowfocus $(xdotool search --sync --pid " + std::to_string(getpid()) + " | head -1)";
    if (std::system(focus.c_str()) != 0) {
        return;
    }
    std::mt19937 engine(7);
    std::uniform_int_distribution<int> pause(0, 33'333);
    bool left = true;
    while (!stop_) {
        {
            // The pause ends early when the keys are to stop.
            std::unique_lock lock(mutex_);
            if (measured_.wait_for(lock, std::chrono::microseconds(pause(engine)), [this] { return stop_.load(); })) {
                return;
            }
            inFlight_ = true;
            pressSeen_ = false;
        }
        if (std::system(left ? "xdotool key Left" : "xdotool key Right") != 0) {
            return;
        }
        left = !left;
        std::unique_lock lock(mutex_);
        // A key lost on its way (none has been) is given up after half a second.
        measured_.wait_for(lock, std::chrono::milliseconds(500), [this] { return stop_ || !inFlight_; });
        inFlight_ = false;
    }
}

std::string KeyToScreen::json() const
{
    std::ostringstream out;
    out << "{\"samples\": " << latencies_.size() << ", \"p50_ms\": " << quantile(latencies_, 0.5)
        << ", \"p99_ms\": " << quantile(latencies_, 0.99) << ", \"worst_ms\": " << quantile(latencies_, 1.0)
        << ", \"queued_p50_ms\": " << quantile(queued_, 0.5) << "}";
    return out.str();
}
