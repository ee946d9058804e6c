/*
 * Maps a game mode to the word its storage keys start with.
 */
#include "records/RecordKey.h"

std::string RecordKey::modeWord(GameMode mode)
{
    switch (mode) {
    case GameMode::STANDARD:
        return "STANDARD";
    case GameMode::ENDLESS:
        return "ENDLESS";
    default:
        return "";
    }
}
