#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

struct Mix_Chunk;

namespace engine::sdl {

// The open mixer behind Audio: the device (or SDL's disk driver when recording),
// the loaded sounds, and the requests of a frame, which run together when the frame
// ends. Recording keeps the mixer's thread and the frames in lockstep: the mix of
// frame n waits until the game has run frame n, and frame n ends once its samples
// are mixed, so a sound asked for in frame n starts at sample n × (rate / 60).
class MixerOutput {
public:
    using Request = std::function<void()>;

    static std::unique_ptr<MixerOutput> openDevice();
    static std::unique_ptr<MixerOutput> openRecording(const std::string& path);
    ~MixerOutput();

    MixerOutput(const MixerOutput&) = delete;
    MixerOutput& operator=(const MixerOutput&) = delete;

    // The sound of an asset file, loaded on first use; null (logged once) when it
    // cannot be read. Only requests call it: loading takes the mixer's lock, which
    // the mixer's thread holds while a recording waits for the next frame.
    Mix_Chunk* sound(const std::string& name);

    // The sound loaded now on a device; as the first request when recording.
    void preload(const std::string& name);

    // Runs at the end of the frame, in the order asked.
    void request(Request request);
    void frameDone();
    void setMuted(bool muted);
    // Closes the mixer; false when the recording could not be written.
    bool close();

    // Music loops take the first two channels, crossfading between them.
    static constexpr int musicChannels = 2;

private:
    explicit MixerOutput(std::string recordingPath);
    bool start(int bufferSamples);
    static void postMix(void* self, std::uint8_t* stream, int length);
    void mixed(std::uint8_t* stream, int length);
    void runRequests(std::vector<Request>& requests);
    bool writeRecording() const;

    const std::string recordingPath_;
    std::map<std::string, Mix_Chunk*> sounds_;
    std::vector<Request> requests_;
    bool open_ = false;

    // Shared with the mixer's thread.
    std::mutex mutex_;
    std::condition_variable framesChanged_;
    std::condition_variable buffersChanged_;
    std::vector<Request> handedOver_;
    long framesDone_ = 0;
    long buffersMixed_ = 0;
    bool closing_ = false;
    std::atomic<bool> muted_ = false;
    std::vector<std::int16_t> recorded_;
};

}  // namespace engine::sdl
