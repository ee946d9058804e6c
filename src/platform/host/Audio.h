// The source of this header is in platform/sdl/ (Audio.cpp), the backend that implements it.
#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

namespace sdl {
class MixerOutput;
}

// Effects and music through the mixer. The game names sounds by their file under
// assets/ ("sounds/catch.wav"); each is loaded on first use and kept.
//
// What the game asks for during a frame takes effect when the frame ends
// (frameDone), so a sound starts with the frame that raised it. Until an output is
// open every request is dropped: tests, the simulator and a headless run without
// --audio-out stay silent, and a machine without an audio device plays silent after
// one line in the log.
//
// Music is a loop on a channel of its own; a new loop fades in while the old one
// fades out. The fades step once a frame (the host's 60 a second), so a recording
// fades exactly as a window does. Effects share the other channels: a sound asked
// for while every channel is busy is skipped rather than cutting another off.
class Audio {
public:
    static Audio& getInstance();

    // The machine's audio device. False (logged once) when there is none.
    bool openDevice();
    // No device: the mixed output of every frame, exactly one frame's samples each,
    // goes into a 16-bit stereo WAV file at `path`, written when the output closes.
    // Frames and sound stay in step however fast the frames run.
    bool openRecording(const std::string& path);
    // Closes the output (and writes the recording); false when the recording could
    // not be written.
    bool close();
    bool isOpen() const;

    // Loads sounds ahead of their first use, so that no frame of play waits for a
    // file (a music loop takes several milliseconds): at once on a device, with the
    // first frame when recording.
    void preload(const std::vector<std::string>& names);

    void playEffect(const std::string& name);
    // The loop keeps playing when it is already the one asked for.
    void playMusic(const std::string& name, float fadeSeconds);
    void stopMusic(float fadeSeconds);
    // The music holds where it is (a pause dialog) and goes on from there.
    void pauseMusic();
    void resumeMusic();

    // Volumes from 0 to 1; mute silences everything without forgetting them.
    void setEffectsVolume(float volume);
    void setMusicVolume(float volume);
    void setMuted(bool muted);
    float effectsVolume() const { return effectsVolume_; }
    float musicVolume() const { return musicVolume_; }
    bool muted() const { return muted_; }

    // Called by the host once after each frame: applies the frame's requests and,
    // when recording, waits until that frame's samples are mixed.
    void frameDone();

    // The output's samples per second (48000).
    static constexpr int sampleRate = 48000;

    Audio(const Audio&) = delete;
    Audio& operator=(const Audio&) = delete;

private:
    Audio();
    ~Audio();

    // One of the two channels the music crossfades between.
    struct MusicChannel {
        std::string loop;    // empty when silent
        float level = 0.0f;  // of the fade, 0 to 1
        float step = 0.0f;   // per frame: rising > 0, falling < 0
    };

    void request(std::function<void()> request);
    void fadeMusic();
    void setMusicLevel(int channel);

    std::unique_ptr<sdl::MixerOutput> output_;
    std::array<MusicChannel, 2> music_;
    int musicChannel_ = 0;  // the one playing or rising
    bool musicPaused_ = false;
    float effectsVolume_ = 1.0f;
    float musicVolume_ = 1.0f;
    bool muted_ = false;
};

}  // namespace engine
