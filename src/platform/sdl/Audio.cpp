/*
 * Plays effects and looping music by handing closures to output_, and drops them while no output
 * is open. Music crossfades over the channels of music_: playMusic() turns the old loop's step
 * negative and starts the new one silent on the next channel, then fadeMusic(), run from
 * frameDone(), moves the levels. A loop with a step of zero holds its level. Volumes and the mute
 * setting outlast close() and apply to the next output.
 */
#include "platform/host/Audio.h"

#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/MixerOutput.h"

namespace engine {

namespace {

int mixerVolume(float volume)
{
    // Half volume gives 0.5 * 128 = 64; values outside 0 to 1 are clamped first.
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

// The host runs 60 frames a second and calls frameDone after each.
constexpr float framesPerSecond = 60.0f;

// The level change per frame of a fade over `seconds` (at once for no time).
float fadeStep(float seconds)
{
    // Half a second gives 1 / 30 a frame, so a full fade takes about 30 frames.
    return seconds > 0.0f ? 1.0f / (seconds * framesPerSecond) : 1.0f;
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
    // The result is taken before reset() destroys the output; with nothing open it is true.
    const bool written = !output_ || output_->close();
    output_.reset();
    music_ = {};
    musicPaused_ = false;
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

void Audio::preload(const std::vector<std::string>& names)
{
    if (output_) {
        for (const std::string& name : names) {
            output_->preload(name);
        }
    }
}

void Audio::playEffect(const std::string& name)
{
    if (!output_) {
        return;
    }
    // Fixed at the time of the call, so a later volume change leaves this request as it is.
    const int volume = mixerVolume(effectsVolume_);
    request([this, name, volume] {
        if (Mix_Chunk* chunk = output_->sound(name)) {
            Mix_VolumeChunk(chunk, volume);
            Mix_PlayChannel(-1, chunk, 0);
        }
    });
}

void Audio::playMusic(const std::string& name, float fadeSeconds)
{
    MusicChannel& playing = music_[musicChannel_];
    // A loop that is fading out has a negative step, so asking for it again starts it afresh on
    // the next channel.
    if (!output_ || (playing.loop == name && playing.step >= 0.0f)) {
        return;
    }
    if (musicPaused_) {
        resumeMusic();  // a new loop ends a pause: leaving a paused game for home
    }
    // Has to come before the channel index moves on, since stopMusic() acts on the current
    // channel.
    stopMusic(fadeSeconds);
    musicChannel_ = (musicChannel_ + 1) % static_cast<int>(music_.size());
    MusicChannel& rising = music_[musicChannel_];
    rising.loop = name;
    rising.level = 0.0f;
    rising.step = fadeStep(fadeSeconds);
    request([this, channel = musicChannel_, name] {
        if (Mix_Chunk* chunk = output_->sound(name)) {
            // Silent until fadeMusic() raises the level on a following frameDone().
            Mix_Volume(channel, 0);
            Mix_PlayChannel(channel, chunk, -1);
        }
    });
}

void Audio::stopMusic(float fadeSeconds)
{
    MusicChannel& playing = music_[musicChannel_];
    if (!playing.loop.empty()) {
        playing.step = -fadeStep(fadeSeconds);
    }
}

void Audio::pauseMusic()
{
    musicPaused_ = true;
    request([] {
        for (int channel = 0; channel < sdl::MixerOutput::musicChannels; ++channel) {
            Mix_Pause(channel);
        }
    });
}

void Audio::resumeMusic()
{
    musicPaused_ = false;
    request([] {
        for (int channel = 0; channel < sdl::MixerOutput::musicChannels; ++channel) {
            Mix_Resume(channel);
        }
    });
}

// Held music does not fade: a pause that ends the game's music (giving up) lets it
// fade once the pause is over.
void Audio::fadeMusic()
{
    if (musicPaused_) {
        return;
    }
    for (int channel = 0; channel < static_cast<int>(music_.size()); ++channel) {
        MusicChannel& music = music_[channel];
        if (music.loop.empty() || music.step == 0.0f) {
            continue;
        }
        music.level = std::clamp(music.level + music.step, 0.0f, 1.0f);
        if (music.level >= 1.0f) {
            music.step = 0.0f;
        }
        if (music.level <= 0.0f) {
            // An empty loop marks the channel as free, so later fades and volume changes pass it
            // by.
            music = MusicChannel{};
            request([channel] { Mix_HaltChannel(channel); });
        } else {
            setMusicLevel(channel);
        }
    }
}

void Audio::setMusicLevel(int channel)
{
    const int volume = mixerVolume(music_[channel].level * musicVolume_);
    request([channel, volume] { Mix_Volume(channel, volume); });
}

void Audio::setEffectsVolume(float volume)
{
    effectsVolume_ = std::clamp(volume, 0.0f, 1.0f);
}

void Audio::setMusicVolume(float volume)
{
    musicVolume_ = std::clamp(volume, 0.0f, 1.0f);
    for (int channel = 0; channel < static_cast<int>(music_.size()); ++channel) {
        if (!music_[channel].loop.empty()) {
            // Sent at once because fadeMusic() skips a loop that holds its level.
            setMusicLevel(channel);
        }
    }
}

void Audio::setMuted(bool muted)
{
    muted_ = muted;
    if (output_) {
        output_->setMuted(muted);
    }
}

void Audio::frameDone()
{
    if (output_) {
        // Fades go first, so their requests reach the output before its own frameDone().
        fadeMusic();
        output_->frameDone();
    }
}

}  // namespace engine
