#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/host/FrameReport.h"

union SDL_Event;

// Key to screen, as the player feels it: real X key presses (xdotool, through the X
// server's test extension) sent to the game's window while a game is played by
// nobody else, each timed from the X event's own timestamp to the present of the
// first frame in which the player's column has moved. One key is in flight at a
// time, sent at a random moment of the frame so that every phase of the loop is met.
// Xvfb stamps its events with the monotonic clock in milliseconds, the clock of the
// steady clock that times the present here.
class KeyToScreen {
public:
    // Measures from frame `first` to frame `last` of the walk; the keys stop shortly
    // before `last`, so that the sender has finished by then.
    KeyToScreen(long first, long last);
    ~KeyToScreen();
    KeyToScreen(const KeyToScreen&) = delete;
    KeyToScreen& operator=(const KeyToScreen&) = delete;

    // The host's frame hook, after the frame was presented.
    void onFrame(const engine::FrameReport& report);
    // {"samples": N, "p50_ms": .., "p99_ms": .., "worst_ms": .., "queued_p50_ms": ..}
    std::string json() const;

private:
    // The last frames, in which no key is sent any more (half a second, ample for an
    // xdotool call to end and its key to be seen).
    static constexpr long stopAhead = 30;

    static int watch(void* self, SDL_Event* event);
    void start();
    void stop();
    void send();
    int playerColumn() const;

    const long first_;
    const long last_;
    std::thread sender_;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::condition_variable measured_;
    bool inFlight_ = false;      // a key was sent and its effect not seen yet
    bool pressSeen_ = false;     // its X event has reached the game
    std::uint32_t pressTime_ = 0;  // the X event's timestamp, in ms
    int column_ = -1;
    std::vector<double> latencies_;  // ms, X event to present
    std::vector<double> queued_;     // ms, X event to the game reading it
};
