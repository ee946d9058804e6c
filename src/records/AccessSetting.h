#pragma once

// How the game plays and looks for each player: held moves' repeat, motion, the
// blocks' colours and what losing the window's focus does. Each an integer under a
// key of its own beside the stored records:
//   "KeyRepeatDelay"   ms a held move waits before it repeats, 0 to 2000
//   "KeyRepeatRate"    ms between repeats, 0 (every frame) to 1000
//   "ReducedMotion"    1: no shake, flash or zoom beyond what shows the state
//   "BlockPalette"     0 standard, 1 for colour-blind eyes, 2 high contrast
//   "PauseOnFocusLoss" 1 (the default): a game pauses when the window loses the focus
// Missing values read as the defaults, stored ones outside their range as the
// nearest end.
class AccessSetting {
public:
    enum PALETTE {
        PALETTE_STANDARD = 0,
        PALETTE_COLOUR_BLIND = 1,
        PALETTE_HIGH_CONTRAST = 2,
    };
    static constexpr int paletteCount = 3;
    // Sent when the player picks another palette, so blocks on screen recolour.
    static constexpr const char* paletteChangedEvent = "event_block_palette_changed";

    static constexpr int defaultRepeatDelay = 300;
    static constexpr int defaultRepeatRate = 100;
    static constexpr int maxRepeatDelay = 2000;
    static constexpr int maxRepeatRate = 1000;

    static int repeatDelay;
    static int repeatRate;
    static bool reducedMotion;
    static int palette;
    static bool pauseOnFocusLoss;

    // The defaults back in memory (a test's fresh start).
    static void reset();
    // Always true.
    static bool Load();
    // False when the store could not keep the values.
    static bool Save();
};
