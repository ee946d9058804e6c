#pragma once

#include <string>
#include <vector>

// Every sound the game plays, by its file under assets/, in one table, as the
// captions are in TextResource. tools/soundgen makes each of them.
class SoundResource {
public:
    static const char* const catchBlock;
    static const char* const shoot;
    static const char* const land;
    // The erase climbs the scale with the chain: step 1 for no chain, up to eraseSteps.
    static const char* erase(int chain);
    // Every sound above, the music loops included.
    static std::vector<std::string> all();
    static constexpr int eraseSteps = 8;
    static const char* const drop;
    static const char* const powerReady;
    static const char* const power;
    static const char* const newLine;
    static const char* const warning;
    static const char* const levelUp;
    static const char* const goalLine;
    static const char* const ready;
    static const char* const go;
    static const char* const clear;
    static const char* const over;
    static const char* const button;
    static const char* const dialogOpen;
    static const char* const dialogClose;
    static const char* const expTick;
    static const char* const rankUp;
    static const char* const achievement;

    static const char* const menuMusic;
    static const char* const playMusic;
    // The same tune, brisker: from this level on.
    static const char* const briskPlayMusic;
    static constexpr int briskLevel = 10;
    // Seconds of a crossfade between two loops.
    static constexpr float musicFade = 1.5f;
};
