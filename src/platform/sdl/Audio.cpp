#include "platform/Audio.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/MixerOutput.h"

namespace engine {

namespace {

int mixerVolume(float volume)
{
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

int milliseconds(float seconds)
{
    return static_cast<int>(std::lround(std::max(seconds, 0.0f) * 1000.0f));
}

}  // namespace

Audio& Audio::getInstance()
{
    static Audio audio;
    return audio;
}

Audio::Audio() = default;
Audio::~Audio() = default;

bool Audio::openDevice()
{
    close();
    output_ = sdl::MixerOutput::openDevice();
    if (output_) {
        output_->setMuted(muted_);
    }
    return isOpen();
}

bool Audio::openRecording(const std::string& path)
{
    close();
    output_ = sdl::MixerOutput::openRecording(path);
    if (output_) {
        output_->setMuted(muted_);
    }
    return isOpen();
}

bool Audio::close()
{
    const bool written = !output_ || output_->close();
    output_.reset();
    music_.clear();
    return written;
}

bool Audio::isOpen() const
{
    return output_ != nullptr;
}

void Audio::request(std::function<void()> request)
{
    if (output_) {
        output_->request(std::move(request));
    }
}

void Audio::playEffect(const std::string& name)
{
    if (!output_) {
        return;
    }
    Mix_Chunk* chunk = output_->sound(name);
    if (chunk == nullptr) {
        return;
    }
    const int volume = mixerVolume(effectsVolume_);
    request([chunk, volume] {
        Mix_VolumeChunk(chunk, volume);
        Mix_PlayChannel(-1, chunk, 0);
    });
}

void Audio::playMusic(const std::string& name, float fadeSeconds)
{
    if (!output_ || name == music_) {
        return;
    }
    Mix_Chunk* chunk = output_->sound(name);
    if (chunk == nullptr) {
        return;
    }
    const int volume = mixerVolume(musicVolume_);
    const int fading = musicChannel_;
    musicChannel_ = (musicChannel_ + 1) % sdl::MixerOutput::musicChannels;
    const int rising = musicChannel_;
    const int ms = milliseconds(fadeSeconds);
    const bool wasPlaying = !music_.empty();
    request([=] {
        if (wasPlaying) {
            Mix_FadeOutChannel(fading, ms);
        }
        Mix_VolumeChunk(chunk, volume);
        Mix_Volume(rising, MIX_MAX_VOLUME);
        Mix_FadeInChannel(rising, chunk, -1, std::max(ms, 1));
    });
    music_ = name;
}

void Audio::stopMusic(float fadeSeconds)
{
    if (music_.empty()) {
        return;
    }
    const int channel = musicChannel_;
    const int ms = milliseconds(fadeSeconds);
    request([=] { ms > 0 ? Mix_FadeOutChannel(channel, ms) : Mix_HaltChannel(channel); });
    music_.clear();
}

void Audio::pauseMusic()
{
    request([] {
        for (int channel = 0; channel < sdl::MixerOutput::musicChannels; ++channel) {
            Mix_Pause(channel);
        }
    });
}

void Audio::resumeMusic()
{
    request([] {
        for (int channel = 0; channel < sdl::MixerOutput::musicChannels; ++channel) {
            Mix_Resume(channel);
        }
    });
}

void Audio::setEffectsVolume(float volume)
{
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

void Audio::setMusicVolume(float volume)
{
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    applyMusicVolume();
}

void Audio::setMuted(bool muted)
{
    muted_ = muted;
    if (output_) {
        output_->setMuted(muted);
    }
}

// A chunk's own volume multiplies its channel's, which fades leave alone: the music
// volume is its loop's chunk volume, the effects volume every other chunk's (set as
// each plays).
void Audio::applyMusicVolume()
{
    if (output_ && !music_.empty()) {
        Mix_Chunk* chunk = output_->sound(music_);
        const int volume = mixerVolume(musicVolume_);
        request([chunk, volume] { Mix_VolumeChunk(chunk, volume); });
    }
}

void Audio::frameDone()
{
    if (output_) {
        output_->frameDone();
    }
}

}  // namespace engine
