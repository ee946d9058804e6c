/*
 * Holds the path of each sound and picks the erase sound by chain length. The single sounds are
 * plain constants, while the erase steps sit in a table inside erase(), which all() calls to
 * complete its list.
 */
#include "ui/SoundResource.h"

#include <algorithm>

// These pointers are initialised from literals at compile time, so static initialisers in other
// files can read them in any order.
const char* const SoundResource::catchBlock = "sounds/catch.wav";
const char* const SoundResource::shoot = "sounds/shoot.wav";
const char* const SoundResource::land = "sounds/land.wav";
const char* const SoundResource::drop = "sounds/drop.wav";
const char* const SoundResource::powerReady = "sounds/power_ready.wav";
const char* const SoundResource::power = "sounds/power.wav";
const char* const SoundResource::newLine = "sounds/new_line.wav";
const char* const SoundResource::warning = "sounds/warning.wav";
const char* const SoundResource::levelUp = "sounds/level_up.wav";
const char* const SoundResource::goalLine = "sounds/goal_line.wav";
const char* const SoundResource::ready = "sounds/ready.wav";
const char* const SoundResource::go = "sounds/go.wav";
const char* const SoundResource::clear = "sounds/clear.wav";
const char* const SoundResource::over = "sounds/over.wav";
const char* const SoundResource::button = "sounds/button.wav";
const char* const SoundResource::dialogOpen = "sounds/dialog_open.wav";
const char* const SoundResource::dialogClose = "sounds/dialog_close.wav";
const char* const SoundResource::expTick = "sounds/exp_tick.wav";
const char* const SoundResource::rankUp = "sounds/rank_up.wav";
const char* const SoundResource::achievement = "sounds/achievement.wav";
const char* const SoundResource::menuMusic = "sounds/music_menu.wav";
const char* const SoundResource::playMusic = "sounds/music_play.wav";
const char* const SoundResource::briskPlayMusic = "sounds/music_play_brisk.wav";

std::vector<std::string> SoundResource::all()
{
    // Listed by hand: a new sound member has to be added here as well, or callers of all() will
    // not get it.
    std::vector<std::string> names = {
        catchBlock, shoot, land, drop, powerReady, power, newLine, warning, levelUp, goalLine, ready, go,
        clear, over, button, dialogOpen, dialogClose, expTick, rankUp, achievement,
        menuMusic, playMusic, briskPlayMusic,
    };
    // Steps count from 1, as erase() does. The 23 names above and 8 steps give 31.
    for (int step = 1; step <= eraseSteps; ++step) {
        names.push_back(erase(step));
    }
    return names;
}

const char* SoundResource::erase(int chain)
{
    // Sized by eraseSteps: raising that without adding files here would leave null entries at the
    // end.
    static const char* const steps[eraseSteps] = {
        "sounds/erase_1.wav", "sounds/erase_2.wav", "sounds/erase_3.wav", "sounds/erase_4.wav",
        "sounds/erase_5.wav", "sounds/erase_6.wav", "sounds/erase_7.wav", "sounds/erase_8.wav",
    };
    // Chains outside the table take its nearest end: 0 becomes step 1 at index 0, and 12 becomes
    // step 8 at index 7.
    return steps[std::clamp(chain, 1, eraseSteps) - 1];
}
