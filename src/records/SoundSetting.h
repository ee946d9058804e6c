#pragma once

// The sound settings, each an integer under a key of its own beside the stored
// records: "SoundEffectsVolume" and "SoundMusicVolume" in percent, "SoundMuted" 0 or 1.
class SoundSetting {
public:
    static constexpr int defaultEffectsVolume = 80;
    // The music sits under the effects.
    static constexpr int defaultMusicVolume = 60;

    static int effectsVolume;
    static int musicVolume;
    static bool muted;

    // Missing values read as the defaults, stored ones outside 0 to 100 as the
    // nearest end. Always true.
    static bool Load();
    // False when the store could not keep the values.
    static bool Save();
};
