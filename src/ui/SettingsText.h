#pragma once

#include "ui/Text.h"

// The captions of the settings screen and of the key bindings, in both languages
// (see Text); kept apart from TextResource as they make up one screen of their own.
class SettingsText {
public:
    static const Text title;
    static const Text effectsVolume;
    static const Text musicVolume;
    static const Text mute;
    static const Text repeatDelay;
    static const Text repeatRate;
    static const Text reducedMotion;
    static const Text palette;
    static const Text paletteStandard;
    static const Text paletteColourBlind;
    static const Text paletteHighContrast;
    static const Text pauseOnFocusLoss;
    static const Text gamepadLayout;
    static const Text gamepadStandard;
    static const Text gamepadSwapped;
    static const Text on;
    static const Text off;
    static const Text bindings;
    static const Text open;
    static const Text keys;
    static const Text pad;
    static const Text change;
    static const Text add;
    static const Text restoreDefaults;
    // printf formats: the action's name; the key's name and its action's name.
    static const Text capturePrompt;
    static const Text captureTaken;
};
