#pragma once

#include <condition_variable>
#include <cstddef>
#include <deque>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/draw/DecodedImage.h"

namespace engine {

// Reads image files ahead on a thread of its own, so that the frame which builds a
// screen takes its pictures ready instead of decoding them itself (a large WebP
// costs a whole frame). What it has read waits here until the texture cache takes
// it; such pictures hold memory nothing draws yet, so the thread stops reading
// while they hold more than HeldBytesLimit, and goes on when they are taken or
// dropped. Everything but the reads runs on the main thread.
class PictureDecoder {
public:
    static constexpr std::size_t HeldBytesLimit = 24u << 20;

    PictureDecoder() = default;
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    // Queues the files not asked for yet, in order; starts the thread if need be.
    void ask(const std::vector<std::string>& files);
    // The pixels of `file`: those read ahead, waiting for a read still running;
    // read here and now when it was not asked for or its turn has not come yet.
    // Never read twice.
    DecodedImage take(const std::string& file);
    // Forgets whatever was asked for and not taken: read pictures are freed, queued
    // ones never read, and the one being read is freed when its read ends.
    void drop();
    // The same for `files` alone.
    void drop(const std::vector<std::string>& files);
    // Drops, then ends the thread; a later ask() starts it again.
    void stop();
    // What the pictures read and not taken hold.
    std::size_t heldBytes() const;
    // Waits until the thread rests: nothing being read, and nothing queued or the
    // pictures waiting to be taken at their bound (for the tests, which must see the
    // thread stopped, not hope it has).
    void waitUntilResting() const;

private:
    enum class State { Queued, Reading, Read };
    struct Entry {
        State state = State::Queued;
        DecodedImage image;
    };

    void readAhead();
    bool mayRead() const;

    mutable std::mutex mutex_;
    mutable std::condition_variable changed_;
    std::map<std::string, Entry> entries_;
    std::deque<std::string> queue_;  // the entries in State::Queued, first asked first
    std::size_t heldBytes_ = 0;
    bool reading_ = false;
    bool stopping_ = false;
    std::thread thread_;
};

}  // namespace engine
