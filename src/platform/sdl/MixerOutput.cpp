#include "platform/sdl/MixerOutput.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <cstring>
#include <cstdlib>
#include <fstream>
#include <string>

#include "platform/host/Audio.h"
#include "platform/host/AssetResolver.h"
#include "platform/base/Device.h"

namespace engine::sdl {

namespace {

constexpr int outputChannels = 2;
constexpr int mixingChannels = 16;
// A live device mixes ahead by about 20 ms: short enough for a catch to sound with
// its frame, long enough not to crackle on a busy machine.
constexpr int deviceBufferSamples = 1024;
// A recording mixes one frame per buffer, so frames and samples stay in step.
constexpr int frameSamples = Audio::sampleRate / 60;

// Whether the kernel knows a sound card. Without one, ALSA writes a screenful of
// its own complaints before SDL gives up on it, and only a sound server could play.
bool hasSoundCard()
{
    std::ifstream cards("/proc/asound/cards");
    std::string first;
    return std::getline(cards, first) && first.find("no soundcards") == std::string::npos;
}

void putLittle(std::FILE* file, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) {
        std::fputc(static_cast<int>((value >> (8 * i)) & 0xFF), file);
    }
}

}  // namespace

MixerOutput::MixerOutput(std::string recordingPath) : recordingPath_(std::move(recordingPath)) {}

MixerOutput::~MixerOutput()
{
    close();
}

std::unique_ptr<MixerOutput> MixerOutput::openDevice()
{
    const char* chosen = SDL_GetHint(SDL_HINT_AUDIODRIVER);
    if ((chosen == nullptr || *chosen == '\0') && !hasSoundCard()) {
        SDL_SetHint(SDL_HINT_AUDIODRIVER, "pipewire,pulseaudio");
    }
    std::unique_ptr<MixerOutput> output(new MixerOutput(""));
    if (!output->start(deviceBufferSamples)) {
        return nullptr;
    }
    return output;
}

// SDL's disk driver pulls the mix as fast as we let it and writes the raw samples
// nowhere; the file is made from the post-mix stream, which is every byte the
// device would have been given.
std::unique_ptr<MixerOutput> MixerOutput::openRecording(const std::string& path)
{
    // Above the environment's choice: under SDL_AUDIODRIVER=dummy (the tests') the
    // dummy driver would pace the mix in real time, a 400-frame run taking its
    // 6.7 s of sound instead of a fraction of a second, for the same file.
    SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, "disk", SDL_HINT_OVERRIDE);
    setenv("SDL_DISKAUDIOFILE", "/dev/null", 1);
    setenv("SDL_DISKAUDIODELAY", "0", 1);
    // The driver warns on every open that it is no real device; a recording knows.
    const SDL_LogPriority usual = SDL_LogGetPriority(SDL_LOG_CATEGORY_AUDIO);
    SDL_LogSetPriority(SDL_LOG_CATEGORY_AUDIO, SDL_NUM_LOG_PRIORITIES);
    std::unique_ptr<MixerOutput> output(new MixerOutput(path));
    const bool started = output->start(frameSamples);
    SDL_LogSetPriority(SDL_LOG_CATEGORY_AUDIO, usual);
    if (!started) {
        return nullptr;
    }
    return output;
}

bool MixerOutput::start(int bufferSamples)
{
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Device::log("Audio: no audio device (%s); the game plays silent", SDL_GetError());
        return false;
    }
    if (Mix_OpenAudioDevice(Audio::sampleRate, AUDIO_S16SYS, outputChannels, bufferSamples, nullptr, 0) != 0) {
        Device::log("Audio: no audio device (%s); the game plays silent", Mix_GetError());
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    open_ = true;
    Mix_AllocateChannels(mixingChannels);
    Mix_ReserveChannels(musicChannels);
    Mix_SetPostMix(&MixerOutput::postMix, this);
    return true;
}

Mix_Chunk* MixerOutput::sound(const std::string& name)
{
    const auto found = sounds_.find(name);
    if (found != sounds_.end()) {
        return found->second;
    }
    const std::string path = AssetResolver::asset(name);
    Mix_Chunk* chunk = path.empty() ? nullptr : Mix_LoadWAV(path.c_str());
    if (chunk == nullptr) {
        Device::log("Audio: cannot load %s (%s)", name.c_str(), path.empty() ? "no such asset" : Mix_GetError());
    }
    sounds_.emplace(name, chunk);
    return chunk;
}

void MixerOutput::preload(const std::string& name)
{
    if (recordingPath_.empty()) {
        sound(name);
    } else {
        request([this, name] { sound(name); });
    }
}

void MixerOutput::request(Request request)
{
    requests_.push_back(std::move(request));
}

void MixerOutput::setMuted(bool muted)
{
    muted_ = muted;
}

void MixerOutput::runRequests(std::vector<Request>& requests)
{
    for (const Request& request : requests) {
        request();
    }
    requests.clear();
}

void MixerOutput::frameDone()
{
    if (recordingPath_.empty()) {
        runRequests(requests_);
        return;
    }
    std::unique_lock lock(mutex_);
    handedOver_.insert(handedOver_.end(), std::make_move_iterator(requests_.begin()),
                       std::make_move_iterator(requests_.end()));
    requests_.clear();
    ++framesDone_;
    framesChanged_.notify_all();
    buffersChanged_.wait(lock, [this] { return buffersMixed_ > framesDone_ || closing_; });
}

void MixerOutput::postMix(void* self, std::uint8_t* stream, int length)
{
    static_cast<MixerOutput*>(self)->mixed(stream, length);
}

// On the mixer's thread, with the mixer locked: the requests of the next frame run
// here (SDL's lock is recursive), which is the only moment the main thread cannot
// be waiting for that lock.
void MixerOutput::mixed(std::uint8_t* stream, int length)
{
    if (muted_) {
        std::memset(stream, 0, static_cast<std::size_t>(length));
    }
    if (recordingPath_.empty()) {
        return;
    }
    std::vector<Request> requests;
    {
        std::unique_lock lock(mutex_);
        if (closing_) {
            return;
        }
        const auto* samples = reinterpret_cast<const std::int16_t*>(stream);
        recorded_.insert(recorded_.end(), samples, samples + length / 2);
        ++buffersMixed_;
        buffersChanged_.notify_all();
        framesChanged_.wait(lock, [this] { return framesDone_ >= buffersMixed_ || closing_; });
        requests.swap(handedOver_);
    }
    runRequests(requests);
}

bool MixerOutput::close()
{
    if (!open_) {
        return true;
    }
    {
        std::lock_guard lock(mutex_);
        closing_ = true;
    }
    framesChanged_.notify_all();
    buffersChanged_.notify_all();
    Mix_HaltChannel(-1);
    Mix_SetPostMix(nullptr, nullptr);
    for (const auto& [name, chunk] : sounds_) {
        if (chunk != nullptr) {
            Mix_FreeChunk(chunk);
        }
    }
    sounds_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    open_ = false;
    return recordingPath_.empty() || writeRecording();
}

bool MixerOutput::writeRecording() const
{
    std::FILE* file = std::fopen(recordingPath_.c_str(), "wb");
    if (file == nullptr) {
        Device::log("Audio: cannot write %s", recordingPath_.c_str());
        return false;
    }
    const auto dataBytes = static_cast<std::uint32_t>(recorded_.size() * sizeof(std::int16_t));
    const std::uint32_t bytesPerFrame = outputChannels * sizeof(std::int16_t);
    std::fputs("RIFF", file);
    putLittle(file, 36 + dataBytes, 4);
    std::fputs("WAVEfmt ", file);
    putLittle(file, 16, 4);
    putLittle(file, 1, 2);  // integer PCM
    putLittle(file, outputChannels, 2);
    putLittle(file, Audio::sampleRate, 4);
    putLittle(file, Audio::sampleRate * bytesPerFrame, 4);
    putLittle(file, bytesPerFrame, 2);
    putLittle(file, 16, 2);
    std::fputs("data", file);
    putLittle(file, dataBytes, 4);
    for (const std::int16_t sample : recorded_) {
        putLittle(file, static_cast<std::uint16_t>(sample), 2);
    }
    const bool written = std::fclose(file) == 0;
    if (!written) {
        Device::log("Audio: cannot write %s", recordingPath_.c_str());
    }
    return written;
}

}  // namespace engine::sdl
